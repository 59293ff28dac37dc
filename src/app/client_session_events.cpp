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

void ClientSessionEvents::LoginSent() {
  if (c_.props.Prop_State > 0) c_.propsPlugin().rec_state(3, true);
}

// Loading starts the countdown and the attempts; the window itself stays hidden.
void ClientSessionEvents::Dropped() {
  c_.frmReconnect().Get().Hide();
}

void ClientSessionEvents::ProxyTunnelUp() {
  c_.mainForm().TimerBong.Enabled = true;
}

}  // namespace app
