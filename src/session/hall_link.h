#pragma once

#include <cstdint>

#include "platform/hall/window_message.h"

namespace session {

struct Session;

// The hall window's messages (wParam and lParam always 0).
inline constexpr std::uint32_t kHallConnect = 0x16;
inline constexpr std::uint32_t kHallQueryLeave = 0x303;
inline constexpr std::uint32_t kHallLeave = 0x400;
inline constexpr std::uint32_t kHallQueryHand = 0x465;
inline constexpr std::uint32_t kHallLoginBusy = 0x466;
inline constexpr std::uint32_t kHallHandStarted = 0x467;

// Whether the hall window (hallTitle) exists now. A title of blanks names no window.
bool FindHallWindow(Session& s);
// Restore or minimise the hall window and wait until the hall has done it; the process ends when
// the hall window is missing. A title of blanks makes both do nothing.
void RestoreHallWindow(Session& s);
void MinimizeHallWindow(Session& s);
// The end of a session that cannot go on: the hall window comes back and the process ends.
void EndBackToHall(Session& s);
// Posts a message to the hall window; nothing when it is missing or the title is blank.
void PostToHall(Session& s, std::uint32_t message);
}  // namespace session
