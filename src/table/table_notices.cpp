/*
 * Accepts the table-closed and ready-mark commands without acting on either.
 */
#include "table/table_notices.h"

namespace table {

void HandleTableClosed(Client&, const protocol::CommandFrame&) {}

void HandleReadyMark(Client&, const protocol::CommandFrame&) {}

}  // namespace table
