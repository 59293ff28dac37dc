#pragma once

#include "protocol/turn_messages.h"

class Client;

namespace table {

// Command 6: the seat to act, the cards just played, optcheck and the seconds of the own turn.
void HandleTurn(Client& c, const protocol::Turn& turn);

}  // namespace table
