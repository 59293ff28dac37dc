/*
 * Defines the departure handler with an empty body, changing no state.
 */
#include "session/handlers/player_departure.h"

namespace session {

void HandlePlayerDeparture(Client&, const protocol::CommandFrame&) {}

}  // namespace session
