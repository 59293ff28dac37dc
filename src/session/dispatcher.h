#pragma once

#include "protocol/command_frame.h"

class Client;

namespace session {

// The one entry of server data: keeps the SessionToken the frame carries, then routes it.
void DispatchServerMessage(Client& c, const protocol::CommandFrame& frame, bool newerTokenSeen = false);
// Handles the login and reconnect answers and sends every other command through the client's
// command routes.
void RouteServerMessage(Client& c, const protocol::CommandFrame& frame);

}  // namespace session
