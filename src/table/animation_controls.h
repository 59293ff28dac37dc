#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

namespace table {

// The table's two small animations: the three pictures of command 13 shown one after another, and
// the seat-change notice whose dots grow while the server shuffles the seats.
struct AnimationControls {
  explicit AnimationControls(forms::Container& tableSurface);

  forms::ControlArray<forms::Image> Picture_ani;
  forms::Timer Timer_ani;  // its Tag holds the index of the picture on show
  forms::Image ImgShuffle;
  forms::Label LblShuffle;
  forms::Timer TimerShuffle;
};

}  // namespace table
