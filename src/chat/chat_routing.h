#pragma once

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"

class Client;

namespace chat {

// Command 19: a chat line goes to the chat display, a props plug-in frame (by its ChatSubCode) to
// the plug-in while one is loaded; without a plug-in such a frame is dropped.
void RouteChatFrame(Client& c, const protocol::CommandFrame& frame);
// A received chat line of another seat makes the chat button blink; an emoticon also marks its
// animation as shown.
void HandleChatMessage(Client& c, const protocol::ChatMessage& line);

}  // namespace chat
