#include "session/keep_alive.h"

#include "app/client.h"
#include "protocol/session_messages.h"
#include "session/senders.h"

namespace session {

void TimerKeepAlive_Timer(Client& c) {
  protocol::CommandFrame frame = protocol::MakeKeepAliveFrame(c.table.Seats[0].SeatBit);
  SendCommand(c, frame);
}

}  // namespace session
