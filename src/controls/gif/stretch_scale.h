#pragma once

namespace gif {

// How the picture fills the control: 0 actual size in a control at most as large as the picture,
// 1 fit (enlarge or shrink), 2 fill, 3 fit by shrinking only, 4 actual size with the control
// fitted to it.
struct StretchResult {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  int width = 0;  // the size the control should take, in pixels
  int height = 0;
};

StretchResult CalcStretchScale(int mode, int width, int height, int canvasWidth, int canvasHeight);

// Rounds to the nearest whole number, halves to even.
int RoundHalfEven(double value);

}  // namespace gif
