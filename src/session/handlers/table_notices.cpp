#include "session/handlers/table_notices.h"

namespace session {

void HandleTableClosed(Client&, const CommandFrame&) {}

void HandleReadyMark(Client&, const CommandFrame&) {}

}  // namespace session
