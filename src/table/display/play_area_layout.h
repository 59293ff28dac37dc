#pragma once

#include "resources/picture_loader.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table_state.h"
#include "ui/layout_scale.h"
#include "ui/table_bars.h"

namespace table {

// The table's share of the layout once the window is shown, each step placing the table's own
// controls; the composer calls them in the order that stacks the surface.

// The play, hint and pass buttons and the three small buttons, hidden and off. The small ones
// stand against the right edge of a surface surfaceWidth pixels wide.
void PlacePlayButtons(PlayControls& play, const ui::TableBars& bars, float surfaceWidth, ui::LayoutScale s,
                      resources::PictureState& pictures, TableState& table);
// The two show-hand answers, hidden and off.
void PlaceShowHandButtons(PlayControls& play, ui::LayoutScale s, resources::PictureState& pictures,
                          TableState& table);
// Creates the card images of every seat, hidden.
void CreateCardImages(CardControls& cards, ui::LayoutScale s);
// The side seats' effects, hidden.
void PlaceSeatEffects(SeatControls& seats, ui::LayoutScale s);
// The call-card button, hidden and off.
void PlaceCallButton(PlayControls& play, ui::LayoutScale s);
// The cards-left hints hidden and the side seats' speech bubbles placed, hidden.
void PlaceSpeechBubbles(SeatControls& seats, ui::LayoutScale s);
// The multiplier above the bottom bar, showing 1.
void PlaceMultiplier(PlayControls& play, const ui::TableBars& bars);
// The called card's size.
void SizeCalledCard(PlayControls& play, ui::LayoutScale s);
// The wealth display and the hint labels, hidden, and the seats' wealth cleared.
void PlaceWealthDisplayAndHints(PlayControls& play, ui::LayoutScale s, TableState& table);

}  // namespace table
