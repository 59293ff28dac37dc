/*
 * Defines the arrival handler with an empty body, changing no state.
 */
#include "session/handlers/player_arrival.h"

namespace session {

void HandlePlayerArrival(Client&, const protocol::CommandFrame&) {}

}  // namespace session
