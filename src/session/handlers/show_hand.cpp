#include "session/handlers/show_hand.h"

namespace session {

void HandleShowHand(Client&, const CommandFrame&) {}

}  // namespace session
