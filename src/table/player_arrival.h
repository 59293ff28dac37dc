#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Command 20: a player sits down.
void HandlePlayerArrival(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
