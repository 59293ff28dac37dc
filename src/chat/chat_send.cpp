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

void SendChatBox(Client& c) {
  if (!c.data.loggedIn) return;
  forms::TextBox& box = c.mainForm().chat.Chat;
  const QString typed = box.Text;
  box.Text = QString();
  const QString ownNickname = platform::text::GbkText(c.data.Detail[0].username);
  const std::optional<OutgoingLine> line = ComposeChatLine(ownNickname, typed, c.chat().state.chatPrefix);
  if (!line) return;
  protocol::ChatMessage message;
  message.seatBit = c.table().state.Seats[0].SeatBit;
  if (line->isPrivate) message.privateTarget = c.chat().state.chatTargetSeat;
  protocol::CommandFrame frame = protocol::MakeChatMessageFrame(message);
  c.chat().state.chatPrefix.clear();
  c.data.chatText = line->text;
  app::SendCommand(c, frame);
}

}  // namespace chat
