/*
 * Carries a typed line from the chat box to the server. SendChatBox composes the line while the
 * prefix is still set, then builds the frame with the target seat; SendChatLine clears the prefix,
 * so it has to come last.
 */
#include "chat/chat_send.h"

#include <optional>

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/chat_line.h"
#include "platform/text/gbk_text.h"
#include "protocol/chat_messages.h"
#include "table/table.h"

namespace chat {

std::uint8_t TargetOf(const ChatState& s, const OutgoingLine& line) {
  return line.isPrivate ? s.chatTargetSeat : 0;
}

void SendChatLine(Client& c, protocol::CommandFrame& frame, const OutgoingLine& line) {
  // Private mode thus lasts for one line. chatTargetSeat keeps its old value, which TargetOf
  // ignores for a public line.
  c.chat().state.chatPrefix.clear();
  c.SetChatText(line.text);
  c.SendCommand(frame);
}

QString OwnNickname(const Client& c) {
  return platform::text::GbkText(c.table().state.Detail[0].username);
}

void SendChatBox(Client& c) {
  if (!c.LoggedIn()) return;
  forms::TextBox& box = c.chat().controls().Chat;
  const QString typed = box.Text;
  box.Text = QString();
  const std::optional<OutgoingLine> line = ComposeChatLine(OwnNickname(c), typed, c.chat().state.chatPrefix);
  if (!line) return;
  protocol::CommandFrame frame = protocol::MakeTypedLineFrame(c.table().state.Seats[0].SeatBit, TargetOf(c.chat().state, *line));
  SendChatLine(c, frame, *line);
}

}  // namespace chat
