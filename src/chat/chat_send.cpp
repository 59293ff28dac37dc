#include "chat/chat_send.h"

#include <optional>

#include "app/client.h"
#include "app/senders.h"
#include "chat/chat_line.h"
#include "platform/text/gbk_text.h"
#include "protocol/chat_messages.h"

namespace chat {

void SendChatBox(Client& c) {
  if (!c.data.loggedIn) return;
  forms::TextBox& box = c.mainForm().chat.Chat;
  const QString typed = box.Text;
  box.Text = QString();
  const QString ownNickname = platform::text::GbkText(c.data.Detail[0].username);
  const std::optional<OutgoingLine> line = ComposeChatLine(ownNickname, typed, c.chat.chatPrefix);
  if (!line) return;
  protocol::ChatMessage message;
  message.seatBit = c.table.Seats[0].SeatBit;
  if (line->isPrivate) message.privateTarget = c.chat.chatTargetSeat;
  protocol::CommandFrame frame = protocol::MakeChatMessageFrame(message);
  c.chat.chatPrefix.clear();
  c.data.chatText = line->text;
  app::SendCommand(c, frame);
}

}  // namespace chat
