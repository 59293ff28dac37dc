/*
 * Accepts a chat frame and does nothing with it.
 */
#include "session/handlers/chat_routing.h"

namespace session {

void RouteChatFrame(Client&, const protocol::CommandFrame&) {}

}  // namespace session
