/*
 * Defines the settlement and table animation handlers, both with empty bodies.
 */
#include "session/handlers/settlement.h"

namespace session {

void HandleSettlementPart(Client&, const protocol::CommandFrame&) {}

void HandleTableAnimation(Client&, const protocol::CommandFrame&) {}

}  // namespace session
