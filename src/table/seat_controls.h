#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace table {

// The table window's controls at the seats, indexed by screen position (0 the local player). The
// per-seat arrays hold their template element; the layout creates the others.
struct SeatControls {
  explicit SeatControls(forms::Container& tableSurface);

  forms::ControlArray<forms::Image> Tou;    // the seat head pictures ("Tou": head)
  forms::ControlArray<forms::Label> Nid;    // the seat names
  forms::ControlArray<forms::Label> Cash;   // the seat gold
  forms::ControlArray<forms::Label> Level;  // the seat levels
  forms::ControlArray<forms::Image> OK;     // the ready marks
  // The cards-left hints of positions 1..4 ("tishi": hint); the own seat has none.
  forms::ControlArray<forms::Label> tishi;
  forms::ControlArray<forms::Image> Speak;      // the speech bubbles of positions 1..4
  forms::ControlArray<forms::Image> shanImage;  // the effect pictures of positions 1..4
  forms::Image imgDizhu;                        // the landlord marker ("Dizhu": landlord)
  forms::Image words;                           // the picture shown with a speech bubble
  forms::ControlArray<forms::Image> img_vip;    // the VIP badges per screen position
};

}  // namespace table
