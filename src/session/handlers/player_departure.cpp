#include "session/handlers/player_departure.h"

namespace session {

void HandlePlayerDeparture(Client&, const CommandFrame&) {}

}  // namespace session
