#pragma once

#include <array>
#include <cstdint>

#include "table/player/play_controls.h"
#include "table/seat_record.h"

namespace table {

// The smallest wealth above 0 among the seats; 0 when none is.
std::int32_t MinPositiveWealth(const std::array<std::int32_t, kSeatCount>& SeatWealth);

// Shows the wealth figure beside its picture: a figure of 100 or more in a smaller font, a little
// lower.
void ShowWealthFigure(PlayControls& play, std::int32_t figure, float ScaleX);
void HideWealthFigure(PlayControls& play);

}  // namespace table
