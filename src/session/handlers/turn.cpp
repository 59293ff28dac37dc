/*
 * Defines the turn handler with an empty body; nothing is read.
 */
#include "session/handlers/turn.h"

namespace session {

void HandleTurn(Client&, const protocol::CommandFrame&) {}

}  // namespace session
