#include "session/watchdog.h"

#include "app/client.h"
#include "session/hall_link.h"
#include "session/program_title.h"

namespace session {

void WatchdogStep(Client& c) {
  SessionData& d = c.data;
  if (c.mainForm().Winsock1.State() == platform::kSocketConnected) return;
  if (!FindHallWindow(c.session)) {
    c.platform().messageBox.Show(kProgramTitle, QStringLiteral("没有找到Morvane山庄！"));
    c.platform().processEnd.End(0);
  }
  if (d.reconnectAllowed) {
    d.loggedIn = false;
    d.sessionUp = false;
    // Loading starts the countdown and the attempts; the window itself stays hidden.
    c.frmReconnect().Get().Hide();
  }
  d.watchdogTicks = 0;
}

}  // namespace session
