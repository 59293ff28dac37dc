/*
 * Defines the call-card handler with an empty body; the frame is ignored.
 */
#include "session/handlers/call_card.h"

namespace session {

void HandleCallCard(Client&, const protocol::CommandFrame&) {}

}  // namespace session
