#pragma once

#include <QImage>
#include <optional>

#include "controls/painted_control.h"
#include "platform/forms/timer.h"

namespace forms {
class Container;
}

namespace controls {

// Sprite-sheet animation: one frame at a time of a picture resource that holds CountX x CountY
// equal frames in a grid, left to right, then top to bottom, drawn with its alpha.
class APNG : public PaintedControl {
 public:
  explicit APNG(forms::Container& parent);

  // Takes the sheet of resource ResId, drawn at (left, top) in pixels; it is decoded when drawn and
  // let go when the control hides. A grid below 1 x 1, a missing resource or one whose header does
  // not read changes nothing. Always 0.
  int LoadAnimation(int ResId, int left, int top, int CountX, int CountY);
  // Stops; with a frame given, shows it at once.
  void Pause(int FrameIndex = -1);
  // Shows the frame given, takes the interval given (ms) and runs.
  void Start(int FrameIndex = -1, int Interval = 40);

  // The frame to draw; a paint brings it back within the grid.
  int FrameIndex() const { return frameIndex_; }

  forms::Timer Timer1;

 private:
  struct Sheet {
    int resId;
    int left;
    int top;
    int countX;
    int countY;
  };
  void Paint(class QPainter& painter);
  std::optional<Sheet> taken_;

  QImage sheet_;  // premultiplied ARGB, while drawn
  int frameIndex_ = 0;
};

}  // namespace controls
