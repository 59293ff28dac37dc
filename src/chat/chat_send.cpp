#include "chat/chat_send.h"

#include <optional>

#include "app/client.h"
#include "app/senders.h"
#include "chat/chat.h"
#include "chat/chat_line.h"
#include "platform/text/gbk_text.h"
#include "protocol/chat_messages.h"
#include "table/table.h"

namespace chat {

std::uint8_t TargetOf(const ChatState& s, const OutgoingLine& line) {
  return line.isPrivate ? s.chatTargetSeat : 0;
}

void SendChatLine(Client& c, protocol::CommandFrame& frame, const OutgoingLine& line) {
  c.chat.chatPrefix.clear();
  c.data.chatText = line.text;
  app::SendCommand(c, frame);
}

QString OwnNickname(const Client& c) {
  return platform::text::GbkText(c.data.Detail[0].username);
}

void SendChatBox(Client& c) {
  if (!c.data.loggedIn) return;
  forms::TextBox& box = c.mainForm().chat.Chat;
  const QString typed = box.Text;
  box.Text = QString();
  const std::optional<OutgoingLine> line = ComposeChatLine(OwnNickname(c), typed, c.chat.chatPrefix);
  if (!line) return;
  protocol::CommandFrame frame = protocol::MakeTypedLineFrame(c.table.Seats[0].SeatBit, TargetOf(c.chat, *line));
  SendChatLine(c, frame, *line);
}

}  // namespace chat
