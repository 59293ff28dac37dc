#pragma once

#include "protocol/command_frame.h"

class Client;

namespace session {

// Command 18, the login answer.
void HandleLoginAnswer(Client& c, const protocol::CommandFrame& frame);

}  // namespace session
