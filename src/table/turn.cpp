/*
 * Accepts a turn command and changes nothing in the client.
 */
#include "table/turn.h"

namespace table {

void HandleTurn(Client&, const protocol::CommandFrame&) {}

}  // namespace table
