/*
 * Takes a ready or removal frame and leaves everything unchanged.
 */
#include "session/handlers/ready_removal.h"

namespace session {

void HandleReadyOrRemoval(Client&, const protocol::CommandFrame&) {}

}  // namespace session
