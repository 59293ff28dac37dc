#pragma once

#include <array>

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace table {

// The table window's controls of the play area.
struct PlayControls {
  explicit PlayControls(forms::Container& window) : AnNiu{window, 0, 8}, Time_Img{window}, Number{window} {
    Time_Img.Visible = false;
    Number.Visible = false;
  }

  // The nine table buttons ("AnNiu": buttons): 1 the chat button, 2 the start button
  // (AnNiuState(2) -1 = used).
  forms::ControlArray<forms::Image> AnNiu;
  std::array<int, 9> AnNiuState{};

  // The clock picture and the seconds of the one visible countdown.
  forms::Image Time_Img;
  forms::Label Number;
};

}  // namespace table
