#pragma once

#include "resources/picture_loader.h"
#include "table/card_controls.h"
#include "table/table_state.h"

namespace table {

// Sorts the own hand into the hand order and redraws every face in the hand's size, leaving each
// image where it stands (ShowSeatCards for the own seat); the caller brings them to the front in
// that order (BringOwnHandAndMarkersToFront). False when a card's code was refused.
bool ShowOwnHand(TableState& t, CardControls& cards, resources::PictureState& pictures);

// The Left of the own hand's k-th card on a fresh row: the deal's spacing, from 130 (the local
// landlord) or 140 on the full table, from 105 × or 115 × ScaleX, with a fixed step, on the small one.
double OwnRowLeft(int k, float ScaleX, bool ownLandlord);

}  // namespace table
