#include "session/handlers/turn.h"

namespace session {

void HandleTurn(Client&, const CommandFrame&) {}

}  // namespace session
