#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Command 21: a player leaves.
void HandlePlayerDeparture(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
