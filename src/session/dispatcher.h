#pragma once

#include "protocol/command_frame.h"

class Client;

namespace session {

// The one entry of server data: keeps the SessionToken of the frame (except from codes 19, 29 and
// 71 to 99), handles the login and reconnect answers and sends every other command through the
// client's command routes.
// A frame dispatched after a later one (newerTokenSeen) keeps the token the later one brought.
void DispatchServerMessage(Client& c, const protocol::CommandFrame& frame, bool newerTokenSeen = false);

}  // namespace session
