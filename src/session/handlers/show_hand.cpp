/*
 * Defines the show-hand handler with an empty body; nothing is read.
 */
#include "session/handlers/show_hand.h"

namespace session {

void HandleShowHand(Client&, const protocol::CommandFrame&) {}

}  // namespace session
