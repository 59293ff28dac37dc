#pragma once

#include "session/command_frame.h"

class Client;

namespace session {

// Command 21: a player leaves.
void HandlePlayerDeparture(Client& c, const CommandFrame& frame);

}  // namespace session
