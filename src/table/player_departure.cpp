/*
 * Defines the handler for a leaving player, which ignores its frame.
 */
#include "table/player_departure.h"

namespace table {

void HandlePlayerDeparture(Client&, const protocol::CommandFrame&) {}

}  // namespace table
