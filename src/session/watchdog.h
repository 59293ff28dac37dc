#pragma once

class Client;

namespace session {

// The connection watchdog of the main loop; the tick calls it when watchdogTicks >= 1 and sessionUp.
void WatchdogStep(Client& c);

}  // namespace session
