/*
 * Stamps a frame in place and queues it; a refused frame leaves sendPending and sendTicks
 * untouched.
 */
#include "session/send_queue.h"

namespace session {

void QueueFrame(SessionData& d, protocol::CommandFrame& frame) {
  frame.setToken(d.SessionToken);
  if (!d.SendRing.Append(frame.data())) {
    ++d.sendRefused;
    return;
  }
  d.sendPending = true;
  d.sendTicks = 0;
}

}  // namespace session
