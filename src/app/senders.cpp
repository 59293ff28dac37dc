#include "app/senders.h"

#include "app/client.h"
#include "session/senders.h"
#include "table/table.h"

namespace app {

void SendCommand(Client& c, protocol::CommandFrame& frame) {
  session::SendCommand(c.data, frame,
                       {.ownName = c.table().state.Seats[0].name, .optcheck = c.table().state.optcheck});
}

void SendCommandRecord(Client& c, const protocol::CommandRecord& record) {
  session::SendCommandRecord(c.data, record, c.table().state.Seats[0].name);
}

void SendMatchCmd(Client& c, protocol::CommandFrame& frame) {
  session::SendMatchCmd(c.data, frame);
}

}  // namespace app
