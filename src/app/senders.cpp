/*
 * Passes the table's frames and records on to the session's senders, reading seat 0's name, and
 * for SendCommand also optcheck, from the table state at each call; SendMatchCmd adds neither.
 */
#include "app/senders.h"

#include "app/program.h"
#include "session/senders.h"
#include "table/table.h"

namespace app {

void SendCommand(Program& c, protocol::CommandFrame& frame) {
  session::SendCommand(c.data, frame,
                       {.ownName = c.table().state.Seats[0].name, .optcheck = c.table().state.optcheck});
}

void SendCommandRecord(Program& c, const protocol::CommandRecord& record) {
  session::SendCommandRecord(c.data, record, c.table().state.Seats[0].name);
}

void SendMatchCmd(Program& c, protocol::CommandFrame& frame) {
  session::SendMatchCmd(c.data, frame);
}

}  // namespace app
