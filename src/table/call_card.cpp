/*
 * Takes a client and a command frame and changes neither.
 */
#include "table/call_card.h"

namespace table {

void HandleCallCard(Client&, const protocol::CommandFrame&) {}

}  // namespace table
