#pragma once

#include <cstdint>

#include "session/session_data.h"

namespace session {

// What MainForm.TimerKeepAlive_Timer does: queues a KeepAliveFrame from the own seat.
void SendKeepAlive(SessionData& d, std::uint8_t ownSeatBit);

}  // namespace session
