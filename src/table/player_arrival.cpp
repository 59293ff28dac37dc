/*
 * Defines the handler for an arriving player, which ignores its frame.
 */
#include "table/player_arrival.h"

namespace table {

void HandlePlayerArrival(Client&, const protocol::CommandFrame&) {}

}  // namespace table
