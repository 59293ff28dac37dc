#pragma once

#include "session/session_data.h"

namespace session {

struct Session;

// The send step of the main loop: one frame out of the SendRing to the socket, dropped while the
// socket is down; two kinds of plug-in frames are held back while their flags are set.
void SendStep(Session& s);
// The receive step: one whole frame out of the RecvRing into RecvFrame, its token kept, to the program. A
// command 21 waits at the head while deferLeave is set; only settlement parts may pass it.
void ReceiveStep(Session& s);

// The four ring indices to 0; the flags, counters and ring contents stay.
void ResetNetRings(SessionData& d);

}  // namespace session
