#pragma once

#include "protocol/command_frame.h"
#include "session/session_data.h"

namespace session {

// Stamps the SessionToken and queues the frame in the SendRing for the main loop. A full SendRing
// refuses the frame and counts it in sendRefused.
void QueueFrame(SessionData& d, protocol::CommandFrame& frame);

}  // namespace session
