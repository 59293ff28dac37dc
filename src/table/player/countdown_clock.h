#pragma once

#include "table/player/play_controls.h"
#include "table/table_state.h"

namespace table {

// The one clock of the table, shared by the show-hand, call-card, play and ready countdowns.

// Number shows secs: green above 5, red at 5 and below.
void ShowCountdownNumber(PlayControls& play, int secs);
void HideClock(PlayControls& play);
// One second of the running countdown: the number goes down and shows; false when the time was
// already up and the countdown must act.
bool CountdownSecond(TableState& t, PlayControls& play);

}  // namespace table
