#include "session/handlers/player_arrival.h"

namespace session {

void HandlePlayerArrival(Client&, const CommandFrame&) {}

}  // namespace session
