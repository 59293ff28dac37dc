/*
 * Defines the table-closed and ready-mark handlers, both with empty bodies.
 */
#include "session/handlers/table_notices.h"

namespace session {

void HandleTableClosed(Client&, const protocol::CommandFrame&) {}

void HandleReadyMark(Client&, const protocol::CommandFrame&) {}

}  // namespace session
