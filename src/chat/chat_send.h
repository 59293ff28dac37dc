#pragma once

class Client;

namespace chat {

// The send button: while logged in, the chat box's text goes out as a typed chat line, private to
// chatTargetSeat while the private prefix stands in it (ComposeChatLine), and the box is emptied.
// Not logged in, nothing changes; with nothing to send, only the box is emptied.
void SendChatBox(Client& c);

}  // namespace chat
