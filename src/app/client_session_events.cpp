#include "app/client_session_events.h"

#include "app/client.h"
#include "app/leave.h"
#include "session/dispatcher.h"

namespace app {

void ClientSessionEvents::ClearSystemLines(int list) {
  c_.mainForm().chat.Sysmsg[list].Clear();
}

void ClientSessionEvents::SystemLine(int list, const QString& line) {
  c_.mainForm().chat.Sysmsg[list].AddItem(line);
}

void ClientSessionEvents::Dispatch(const protocol::CommandFrame& frame) {
  session::RouteServerMessage(c_, frame);
}

// After the LeaveFrame the hall comes back.
void ClientSessionEvents::LeaveSent() {
  ReturnToHall(c_);
}

void ClientSessionEvents::ProxyTunnelUp() {
  c_.mainForm().TimerBong.Enabled = true;
}

}  // namespace app
