#pragma once

#include "resources/picture_loader.h"
#include "table/table_state.h"

namespace mainwindow {
class MainForm;
}

namespace table {

// Draws the first n cards of position p (1..4) face up in the small size, in the hand order, and
// keeps the table's markers in front. False when a card's code was refused.
bool ShowSeatMarkers(TableState& t, mainwindow::MainForm& form, resources::PictureState& pictures, int p,
                     int n);

// Places and shows those n images in rows of 13 overlapping cards at the seat's place.
void LayoutSeatCards(mainwindow::MainForm& form, int p, int n, float ScaleX, float ScaleY);

// Hides the cards of position p that ShowOpenHand draws.
void HideOpenHand(const TableState& t, mainwindow::MainForm& form, int p);

// Both, as every caller runs them: the cards of position p that this hand told, face up.
bool ShowOpenHand(TableState& t, mainwindow::MainForm& form, resources::PictureState& pictures, int p,
                  float ScaleX, float ScaleY);

}  // namespace table
