#pragma once

#include "table/play_controls.h"

namespace table {

// Moves the clock picture to (left, top) and its seconds label beside it, both in front.
void PlaceClock(PlayControls& play, double left, double top, float ScaleX, float ScaleY);

// Writes the seconds into the label and shows the label and the clock.
void ShowClockSeconds(PlayControls& play, int seconds);

}  // namespace table
