#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

namespace props {

// The controls rewards holds and lends to the plug-in: the store button, the plug-in's label and the
// catch of the pointer over the own seat head.
struct LentControls {
  forms::Image& Bank;
  forms::Label& LbProp;
  forms::Label& Proponeself;
};

// The table window's controls of the props plug-in: the treasure boxes (element 0 is the model the
// others are loaded from, hidden), the timer of the plug-in's label and the boxes' opening effect,
// and the controls lent to it.
struct PropControls {
  PropControls(forms::Container& window, forms::Container& tableSurface, const LentControls& lent)
      : ImgProp(tableSurface, 0, 0),
        TimerProp(window),
        Bank(lent.Bank),
        LbProp(lent.LbProp),
        Proponeself(lent.Proponeself) {
    ImgProp[0].Visible = false;
    TimerProp.Enabled = false;
    TimerProp.Interval = 50;
  }

  forms::ControlArray<forms::Image> ImgProp;
  forms::Timer TimerProp;
  forms::Image& Bank;
  forms::Label& LbProp;
  forms::Label& Proponeself;
};

}  // namespace props
