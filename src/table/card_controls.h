#pragma once

#include <stdexcept>
#include <string>

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"

namespace table {

// The card images: cardImage0 the own hand, cardImage1..4 the play areas of screen positions 1..4.
// Each array holds its template element 0; the layout creates 1..37, one per card a seat can hold.
struct CardControls {
  explicit CardControls(forms::Container& tableSurface)
      : cardImage0{tableSurface, 0, 0},
        cardImage1{tableSurface, 0, 0},
        cardImage2{tableSurface, 0, 0},
        cardImage3{tableSurface, 0, 0},
        cardImage4{tableSurface, 0, 0} {
    cardImage0[0].Stretch = true;
    cardImage0[0].Visible = false;
    cardImage1[0].Stretch = true;
    cardImage2[0].Stretch = true;
    cardImage3[0].Stretch = true;
  }

  // The array of a screen position.
  forms::ControlArray<forms::Image>& cardImage(int position) {
    switch (position) {
      case 1: return cardImage1;
      case 2: return cardImage2;
      case 3: return cardImage3;
      case 4: return cardImage4;
      case 0: return cardImage0;
      default: throw std::out_of_range("no screen position " + std::to_string(position));
    }
  }

  forms::ControlArray<forms::Image> cardImage0;
  forms::ControlArray<forms::Image> cardImage1;
  forms::ControlArray<forms::Image> cardImage2;
  forms::ControlArray<forms::Image> cardImage3;
  forms::ControlArray<forms::Image> cardImage4;
};

}  // namespace table
