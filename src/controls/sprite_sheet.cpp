#include "controls/sprite_sheet.h"

#include <QPainter>

#include "resources/picture_loader.h"

namespace controls {

APNG::APNG(forms::Container& parent) : PaintedControl(parent), Timer1(parent) {
  Timer1.Enabled = false;
  Timer1.OnTimer = [this] {
    ++frameIndex_;
    widget()->update();
  };
  surface()->paint = [this](QPainter& painter) { Paint(painter); };
}

int APNG::LoadAnimation(int ResId, int left, int top, int CountX, int CountY) {
  if (CountX < 1 || CountY < 1) return 0;
  const QImage image = QImage::fromData(resources::LoadResData(ResId, "GIF"));
  if (image.isNull()) return 0;
  sheet_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  countX_ = CountX;
  countY_ = CountY;
  left_ = left;
  top_ = top;
  frameW_ = sheet_.width() / CountX;
  frameH_ = sheet_.height() / CountY;
  return 0;
}

void APNG::Pause(int FrameIndex) {
  Timer1.Enabled = false;
  if (FrameIndex >= 0) {
    frameIndex_ = FrameIndex;
    widget()->repaint();
  }
}

void APNG::Start(int FrameIndex, int Interval) {
  if (FrameIndex >= 0) {
    frameIndex_ = FrameIndex;
    widget()->repaint();
  }
  if (Interval > 0) Timer1.Interval = Interval;
  Timer1.Enabled = true;
}

void APNG::Paint(QPainter& painter) {
  if (sheet_.isNull()) return;
  frameIndex_ %= countX_ * countY_;
  const int column = frameIndex_ % countX_;
  const int row = frameIndex_ / countX_;
  painter.drawImage(QRect(left_, top_, frameW_, frameH_), sheet_,
                    QRect(frameW_ * column, frameH_ * row, frameW_, frameH_));
}

}  // namespace controls
