#pragma once

#include <vector>

#include "controls/sprite_sheet.h"
#include "platform/forms/control_array.h"

// The frames the shown sprites of an array stand on, lowest element first.
inline std::vector<int> ShownFrames(const forms::ControlArray<controls::APNG>& sprites) {
  std::vector<int> frames;
  for (int i = sprites.LBound(); i <= sprites.UBound(); ++i) {
    if (sprites[i].Visible) frames.push_back(sprites[i].FrameIndex());
  }
  return frames;
}
