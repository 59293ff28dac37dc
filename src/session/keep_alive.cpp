/*
 * Builds a keep-alive frame for the given seat bit and puts it in the send queue.
 */
#include "session/keep_alive.h"

#include "protocol/session_messages.h"
#include "session/send_queue.h"

namespace session {

void SendKeepAlive(SessionData& d, std::uint8_t ownSeatBit) {
  protocol::CommandFrame frame = protocol::MakeKeepAliveFrame(ownSeatBit);
  QueueFrame(d, frame);
}

}  // namespace session
