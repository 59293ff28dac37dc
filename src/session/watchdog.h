#pragma once

namespace session {

struct Session;

// The connection watchdog of the main loop; the tick calls it when watchdogTicks >= 1 and sessionUp.
void WatchdogStep(Session& s);

}  // namespace session
