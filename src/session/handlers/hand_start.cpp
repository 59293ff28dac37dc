#include "session/handlers/hand_start.h"

#include "app/client.h"

namespace session {

void HandleHandStart(Client& c, const protocol::CommandFrame& frame) {
  // Kept byte for byte for the reconnect frame.
  c.data.SessionNumber = frame.sessionNumber();
}

}  // namespace session
