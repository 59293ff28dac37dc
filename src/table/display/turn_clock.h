#pragma once

#include "table/player/play_controls.h"

namespace table {

// A place of the clock, in pixels of the 1024 x 768 design of the table.
struct ClockSpot {
  double left;
  double top;
};

// Moves the clock picture to (left, top) and its seconds label beside it, both in front, the label
// over the clock.
void PlaceClock(PlayControls& play, double left, double top, float ScaleX, float ScaleY);
// The same at a seat's spot, scaled to the layout so that the clock stays on a small table too.
void PlaceClockAtSpot(PlayControls& play, ClockSpot spot, float ScaleX, float ScaleY);

// Writes the seconds into the label and shows the label and the clock.
void ShowClockSeconds(PlayControls& play, int seconds);

}  // namespace table
