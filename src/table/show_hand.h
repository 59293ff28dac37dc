#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Command 3: the show-hand question to a seat, or a seat's shown hand.
void HandleShowHand(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
