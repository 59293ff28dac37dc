#include "session/handlers/settlement.h"

namespace session {

void HandleSettlementPart(Client&, const CommandFrame&) {}

void HandleTableAnimation(Client&, const CommandFrame&) {}

}  // namespace session
