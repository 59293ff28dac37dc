#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Command 6: the seat to act, the cards just played, optcheck and the seconds of the own turn.
void HandleTurn(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
