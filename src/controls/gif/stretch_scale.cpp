/*
 * Turns a mode, the control's size and the picture's size into scale factors and the size the
 * control should take. The canvas sides must be positive for the ratios to be finite.
 */
#include "controls/gif/stretch_scale.h"

#include <algorithm>
#include <cmath>

namespace gif {

int RoundHalfEven(double value) {
  // Relies on the default floating-point rounding mode: 2.5 gives 2, 3.5 gives 4.
  return static_cast<int>(std::nearbyint(value));
}

StretchResult CalcStretchScale(int mode, int width, int height, int canvasWidth, int canvasHeight) {
  const double ratioX = double(width) / canvasWidth;
  const double ratioY = double(height) / canvasHeight;
  const auto fitted = [&](double scale) {
    // The size is computed from the narrowed scale, so it agrees with the scale returned.
    const float kept = static_cast<float>(scale);
    return StretchResult{kept, kept, RoundHalfEven(kept * double(canvasWidth)),
                         RoundHalfEven(kept * double(canvasHeight))};
  };
  switch (mode) {
    case 0:
      return {1.0f, 1.0f, std::min(width, canvasWidth), std::min(height, canvasHeight)};
    case 1:
      return fitted(std::min(ratioX, ratioY));
    case 2:
      return {static_cast<float>(ratioX), static_cast<float>(ratioY), width, height};
    case 3:
      // A 200x100 control with a 400x100 picture gives min(0.5, 1.0) = 0.5, hence 200x50.
      return fitted(ratioX > 1.0 && ratioY > 1.0 ? 1.0 : std::min(ratioX, ratioY));
    default:
      return {1.0f, 1.0f, canvasWidth, canvasHeight};
  }
}

}  // namespace gif
