#pragma once

#include "protocol/command_frame.h"

namespace session {

struct Session;

// The one entry of server data: keeps the SessionToken the frame carries, handles the login and
// reconnect answers and hands every other command to the program. A frame dispatched after a later
// one (newerTokenSeen) keeps the token the later one brought.
void DispatchServerMessage(Session& s, const protocol::CommandFrame& frame, bool newerTokenSeen = false);

}  // namespace session
