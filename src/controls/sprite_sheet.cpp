#include "controls/sprite_sheet.h"

#include <QPainter>
#include <utility>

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
  // Decoded when first drawn: most sheets wait hidden for an event that may never come. An earlier
  // load still waiting is decoded first, so a failing load keeps the sheet before it.
  DecodePending();
  pending_ = PendingSheet{ResId, left, top, CountX, CountY};
  return 0;
}

void APNG::DecodePending() {
  if (!pending_) return;
  const PendingSheet p = *pending_;
  pending_.reset();
  QImage image = QImage::fromData(resources::LoadResData(p.resId, "GIF"));
  if (image.isNull()) return;
  // Converted in place: a sheet of 1400 x 1400 pixels must not exist twice at once.
  sheet_ = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  countX_ = p.countX;
  countY_ = p.countY;
  left_ = p.left;
  top_ = p.top;
  frameW_ = sheet_.width() / p.countX;
  frameH_ = sheet_.height() / p.countY;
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
  DecodePending();
  if (sheet_.isNull()) return;
  frameIndex_ %= countX_ * countY_;
  const int column = frameIndex_ % countX_;
  const int row = frameIndex_ / countX_;
  painter.drawImage(QRect(left_, top_, frameW_, frameH_), sheet_,
                    QRect(frameW_ * column, frameH_ * row, frameW_, frameH_));
}

}  // namespace controls
