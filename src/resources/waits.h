#pragma once

#include "platform/clock.h"

namespace resources {

// Blocks the thread for s seconds, rounded to whole milliseconds (ties to the even number): no
// event, timer, socket event or repaint runs meanwhile. A negative s does not wait.
void SleepSeconds(platform::Clock& clock, float s);

// Keeps events flowing (timers including the main-loop tick, sockets, input) until more than s
// seconds have passed on the monotonic ticks, so a wait across midnight ends on time. Whatever those
// events change is visible to the caller when it returns. A negative s returns at once, without
// running any event. Waits shorter than the 49 days of one wrap of the ticks end on time.
void WaitSeconds(platform::Clock& clock, float s);

}  // namespace resources
