#pragma once

#include "session/command_frame.h"

class Client;

namespace session {

// Command 4: the call-card prompt and the called card.
void HandleCallCard(Client& c, const CommandFrame& frame);

}  // namespace session
