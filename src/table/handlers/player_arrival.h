#pragma once

#include "protocol/seat_messages.h"

class Client;

namespace table {

// Command 20: a player sits down.
void HandlePlayerArrival(Client& c, const protocol::PlayerArrival& arrival);

}  // namespace table
