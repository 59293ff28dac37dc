/*
 * Checks the connection once per call: a live one changes nothing, a missing hall window ends the
 * process, and otherwise the session may be marked as dropped.
 */
#include "session/watchdog.h"

#include "platform/program_title.h"
#include "session/hall_link.h"
#include "session/session.h"

namespace session {

void WatchdogStep(Session& s) {
  SessionData& d = s.data;
  if (Connected(s)) return;
  if (!FindHallWindow(s)) {
    s.platform.messageBox.Show(platform::kProgramTitle, QStringLiteral("没有找到Morvane山庄！"));
    s.platform.processEnd.End(0);
  }
  if (d.reconnectAllowed) {
    d.loggedIn = false;
    // A cleared sessionUp also keeps the tick from calling this step again.
    d.sessionUp = false;
    s.events.Dropped();
  }
  d.watchdogTicks = 0;
}

}  // namespace session
