#pragma once

#include "cards/card_value.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "resources/picture_loader.h"

namespace table {

// The picture code of a card: 16 × suit row + rank (the jokers 16 and 17, the card back 18).
int PictureCode(cards::CardValue v);

// A code that no card has and that the table answers by stepping back to the hall: above 127, or a
// rank digit below 3 in the suit rows 0, 2, 3, 4, 6 and 7.
bool IsRefusedCode(int code);

enum class FaceSize { Hand, Small };

// Draws the face of the code into images[imageIndex]: the own hand's size (ShowSeatPicture) or the
// small size of plays and open hands (ShowSeatPicture2). False when the code is refused; the caller
// then steps back to the hall. Codes 64..127 have no face and draw nothing, as does an image index
// outside 0..37.
bool ShowSeatPicture(resources::PictureState& pictures, forms::ControlArray<forms::Image>& images,
                     int imageIndex, int code, FaceSize size);

// Which cards get the special card's own picture: the flagged 8 of suit 8 alone, or any flagged card
// (the extra cards, the shown hands and the open hands test only the flag).
enum class SpecialTest { WholeCard, FlagOnly };

// Draws a card: the special card with its own picture, any other card by its code. False when the
// card's code is refused.
bool ShowCardFace(resources::PictureState& pictures, forms::ControlArray<forms::Image>& images,
                  int imageIndex, cards::CardValue v, FaceSize size,
                  SpecialTest test = SpecialTest::WholeCard);

}  // namespace table
