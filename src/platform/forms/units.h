#pragma once

#include <cmath>

namespace forms {

// Positions are doubles in the units of the container they are measured in. Forms and the screen
// use twips, 15 to the pixel; a container may use its own scale, such as pixels.
constexpr double kTwipsPerPixel = 15.0;
constexpr double kPixelUnits = 1.0;

inline int ToPixels(double units, double unitsPerPixel) {
  return static_cast<int>(std::lround(units / unitsPerPixel));
}

}  // namespace forms
