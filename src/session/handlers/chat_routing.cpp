#include "session/handlers/chat_routing.h"

namespace session {

void RouteChatFrame(Client&, const CommandFrame&) {}

}  // namespace session
