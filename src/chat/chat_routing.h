#pragma once

#include "protocol/command_frame.h"

class Client;

namespace chat {

// Command 19: a chat line, or a props plug-in frame by its ChatSubCode.
void RouteChatFrame(Client& c, const protocol::CommandFrame& frame);

}  // namespace chat
