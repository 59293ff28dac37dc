#include "session/handlers/ready_removal.h"

namespace session {

void HandleReadyOrRemoval(Client&, const CommandFrame&) {}

}  // namespace session
