#pragma once

#include <cstdint>

#include "chat/chat_line.h"
#include "protocol/command_frame.h"

class Client;

namespace chat {

struct ChatState;

// The send button: while logged in, the chat box's text goes out as a typed chat line, private to
// chatTargetSeat while the private prefix stands in it (ComposeChatLine), and the box is emptied.
// Not logged in, nothing changes; with nothing to send, only the box is emptied.
void SendChatBox(Client& c);

// The target byte of a line: chatTargetSeat for a private line, 0 for everybody.
std::uint8_t TargetOf(const ChatState& s, const OutgoingLine& line);
// Every writer's last step: the prefix goes, the line becomes chatText and the frame is sent.
void SendChatLine(Client& c, protocol::CommandFrame& frame, const OutgoingLine& line);
// The own nickname as the lines show it.
QString OwnNickname(const Client& c);

}  // namespace chat
