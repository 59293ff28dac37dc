#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "protocol/turn_messages.h"
#include "resources/picture_loader.h"
#include "table/table_state.h"

class Client;


namespace table {

// HandleCardsPlayed without its sound: shows the play of the seat at position p and records its
// cards as the play to beat. An own play moves the played cards out of the hand into the own play
// area and closes the row up; another seat's play is drawn in its play area. False when a card's
// code was refused.
bool ShowPlay(TableState& t, Client& c, resources::PictureState& pictures, float ScaleX,
              float ScaleY, int p, const protocol::Turn& turn);

// Hides the images of a play area that lie in 0..37.
void HidePlayArea(forms::ControlArray<forms::Image>& images, const PlayArea& area);

}  // namespace table
