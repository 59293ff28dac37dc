/*
 * EndSeatChange stops the timer before HideSeatChange takes down the notice and clears both flags;
 * HideSeatChange alone leaves the timer as it is.
 */
#include "table/handlers/seat_change.h"

#include "table/table_state.h"

namespace table {

void HideSeatChange(TableState& t, AnimationControls& animations) {
  animations.LblShuffle.Visible = false;
  animations.ImgShuffle.Visible = false;
  t.seatChangePending = false;
  t.shuffleShown = false;
}

void EndSeatChange(TableState& t, AnimationControls& animations) {
  animations.TimerShuffle.Enabled = false;
  HideSeatChange(t, animations);
}

}  // namespace table
