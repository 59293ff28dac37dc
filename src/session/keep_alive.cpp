#include "session/keep_alive.h"

#include "app/client.h"
#include "session/senders.h"

namespace session {

void TimerKeepAlive_Timer(Client& c) {
  protocol::CommandFrame frame;
  frame.setCommandCode(protocol::CommandCode::KeepAlive);
  frame.setSeatBit(c.table.Seats[0].SeatBit);
  SendCommand(c, frame);
}

}  // namespace session
