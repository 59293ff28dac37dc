#pragma once

#include "platform/forms/control.h"

namespace ui {

// Places on the table surface: pixels of the 1024 x 768 design times the layout scale, passed as
// single-precision numbers and never rounded. Offsets used without the factor are added as they are.
struct LayoutScale {
  float factor = 1.0f;

  float operator()(double design) const { return static_cast<float>(design) * factor; }
  // The small layout, for screens below the design size.
  bool Small() const { return factor < 1.0f; }
};

// A control's place as the layout reads it back, in single precision.
inline float LeftOf(const forms::Control& c) {
  return static_cast<float>(c.Left.value());
}
inline float TopOf(const forms::Control& c) {
  return static_cast<float>(c.Top.value());
}
inline float WidthOf(const forms::Control& c) {
  return static_cast<float>(c.Width.value());
}
inline float HeightOf(const forms::Control& c) {
  return static_cast<float>(c.Height.value());
}

}  // namespace ui
