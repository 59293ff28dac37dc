#pragma once

#include "session/command_frame.h"

class Client;

namespace session {

// Command 20: a player sits down.
void HandlePlayerArrival(Client& c, const CommandFrame& frame);

}  // namespace session
