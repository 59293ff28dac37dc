#pragma once

#include <QString>
#include <array>

#include "table/animation_controls.h"
#include "table/table_state.h"

namespace table {

// The captions the seat-change notice cycles through while the server changes the seats.
extern const std::array<QString, 4> ShuffleTexts;

// Shows the seat-change notice in front and starts its caption timer from the first caption.
void StartSeatChangeNotice(TableState& t, AnimationControls& animations);
// Hides the seat-change notice and forgets the seat change the server announced.
void HideSeatChange(TableState& t, AnimationControls& animations);

}  // namespace table
