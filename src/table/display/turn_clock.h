#pragma once

#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/table_state.h"

namespace table {

// A place of the clock, in pixels of the 1024 x 768 design of the table.
struct ClockSpot {
  double left;
  double top;
};

// Moves the clock picture to (left, top) and its seconds label beside it, leaving their stacking.
void SetClockPlace(PlayControls& play, double left, double top, float ScaleX, float ScaleY);
// The same, and both in front, the label over the clock.
void PlaceClock(PlayControls& play, double left, double top, float ScaleX, float ScaleY);
// The same at a seat's spot, scaled to the layout so that the clock stays on a small table too.
void PlaceClockAtSpot(PlayControls& play, ClockSpot spot, float ScaleX, float ScaleY);

// Where position p plays with its hand face up and the clock or its seconds would lie over those
// cards (the spots of the top seats do), moves both down below them, so both can be read; their
// stacking stays as it is.
void KeepClockOffOpenHand(PlayControls& play, const TableState& t, CardControls& cards, int p, float ScaleX,
                          float ScaleY);

// Brings the clock and then its seconds label to the front; a clock in front already moves nothing.
void BringClockToFront(PlayControls& play);

// Writes the seconds into the label and shows the label and the clock.
void ShowClockSeconds(PlayControls& play, int seconds);

}  // namespace table
