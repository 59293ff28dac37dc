#pragma once

#include "table/animation_controls.h"
#include "table/table_state.h"

namespace table {

// Hides the seat-change notice and forgets the seat change the server announced.
void HideSeatChange(TableState& t, AnimationControls& animations);
// The same, and the notice's cycling stops.
void EndSeatChange(TableState& t, AnimationControls& animations);

}  // namespace table
