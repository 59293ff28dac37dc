#include "chat/chat_routing.h"

namespace chat {

void RouteChatFrame(Client&, const protocol::CommandFrame&) {}

}  // namespace chat
