#pragma once

#include <cstdint>
#include <string_view>

namespace session {

struct Session;

// Whether the hall window (hallTitle) exists now. A title of blanks names no window.
bool FindHallWindow(Session& s);
// Restore or minimise the hall window and wait until the hall has done it; the process ends when
// the hall window is missing. A title of blanks makes both do nothing.
void RestoreHallWindow(Session& s);
void MinimizeHallWindow(Session& s);
// The end of a session that cannot go on: the hall window comes back and the process ends.
void EndBackToHall(Session& s);
// The end of a session broken from outside: the hall window comes back when it answers, and the
// process ends as a failure that names the reason, whether or not the hall is there.
void FailBackToHall(Session& s, std::string_view reason);
// Posts a message to the hall window; nothing when it is missing or the title is blank.
void PostToHall(Session& s, std::uint32_t message);
}  // namespace session
