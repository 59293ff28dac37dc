#include "table/hand_start.h"

#include "app/client.h"
#include "protocol/session_messages.h"

namespace table {

void HandleHandStart(Client& c, const protocol::CommandFrame& frame) {
  // Kept byte for byte for the reconnect frame.
  c.data.SessionNumber = protocol::ReadHandStart(frame).sessionNumber;
}

}  // namespace table
