#pragma once

#include "resources/picture_loader.h"
#include "table/animation_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table_state.h"
#include "ui/layout_scale.h"
#include "ui/table_bars.h"

namespace table {

// The table's share of the layout at start-up, each step placing the table's own controls; the
// composer calls them in the order that stacks the surface.

// The five seat heads: the own one at the bottom, the side ones on the seat ornaments.
void PlaceSeatHeads(SeatControls& seats, const ui::TableBars& bars, ui::LayoutScale s);
// The three lottery pictures, hidden, and their animation off.
void PlaceLotteryPictures(AnimationControls& animations, ui::LayoutScale s, TableState& table);
// The VIP badges on the seat heads' corners, hidden, and their animation at rest.
void PlaceVipBadges(SeatControls& seats, TableState& table);
// The nine table buttons with their first pictures; the start button locked.
void PlaceTableButtons(PlayControls& play, ui::LayoutScale s, resources::PictureState& pictures,
                       TableState& table);
// Creates the name, gold and level labels of one seat 1..4, in the small font on the small layout.
void CreateSeatLabels(SeatControls& seats, int seat, ui::LayoutScale s);
// The labels of the seats at the top and the own seat; the side seats' own labels hide.
void PlaceSeatLabels(SeatControls& seats, ui::LayoutScale s);
// The table title's label.
void PlaceTableTitle(PlayControls& play, ui::LayoutScale s);
// The ready marks of all five seats and the cards-left hints of positions 1..4.
void PlaceReadyMarksAndHints(SeatControls& seats, const ui::TableBars& bars, ui::LayoutScale s);
// The multiplier hidden and the round marks cleared until a hand starts.
void ResetMultiplierAndRoundMarks(PlayControls& play, TableState& table);

}  // namespace table
