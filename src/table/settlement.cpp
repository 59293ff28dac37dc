/*
 * Defines two handlers for settlement and animation commands, which ignore their frames.
 */
#include "table/settlement.h"

namespace table {

void HandleSettlementPart(Client&, const protocol::CommandFrame&) {}

void HandleTableAnimation(Client&, const protocol::CommandFrame&) {}

}  // namespace table
