/*
 * Defines the handler for command 16, which ignores its frame.
 */
#include "table/ready_removal.h"

namespace table {

void HandleReadyOrRemoval(Client&, const protocol::CommandFrame&) {}

}  // namespace table
