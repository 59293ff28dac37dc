#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/timer.h"

namespace props {

// The table window's controls of the props plug-in: the treasure boxes (element 0 is the model the
// others are loaded from, hidden) and the timer of the plug-in's label and the boxes' opening effect.
struct PropControls {
  PropControls(forms::Container& window, forms::Container& tableSurface)
      : ImgProp(tableSurface, 0, 0), TimerProp(window) {
    ImgProp[0].Visible = false;
    TimerProp.Enabled = false;
    TimerProp.Interval = 50;
  }

  forms::ControlArray<forms::Image> ImgProp;
  forms::Timer TimerProp;
};

}  // namespace props
