#pragma once

#include "resources/picture_loader.h"
#include "table/card_controls.h"
#include "table/seat_controls.h"
#include "table/table_state.h"

class Client;
namespace ui {
struct TableBars;
}

namespace table {

// Draws the first n cards of position p (1..4) face up in the small size, in the hand order. False
// when a card's code was refused.
bool ShowSeatMarkers(TableState& t, CardControls& cards, resources::PictureState& pictures, int p, int n);

// Places and shows those n images in rows of 13 overlapping cards at the seat's place.
// The rows start beside the seat's picture and, for the side seats, below their ornament.
void LayoutSeatCards(CardControls& cards, const SeatControls& seats, const ui::TableBars& bars, int p, int n,
                     float ScaleX, float ScaleY);

// Hides the cards of position p that ShowOpenHand draws.
void HideOpenHand(const TableState& t, CardControls& cards, int p);

// Both, as every caller runs them, with the table's markers brought in front between them: the
// cards of position p that this hand told, face up.
bool ShowOpenHand(TableState& t, Client& c, resources::PictureState& pictures, int p,
                  float ScaleX, float ScaleY);

}  // namespace table
