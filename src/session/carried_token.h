#pragma once

#include "protocol/command_frame.h"
#include "session/session_data.h"

namespace session {

// Keeps the SessionToken of the frame, except from codes 19, 29 and 71 to 99. A frame dispatched
// after a later one (newerTokenSeen) keeps the token the later one brought.
void KeepCarriedToken(SessionData& d, const protocol::CommandFrame& frame, bool newerTokenSeen);

}  // namespace session
