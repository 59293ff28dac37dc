#include "platform/forms/surface.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <utility>

#include "platform/forms/drawn_picture.h"

namespace forms {
namespace {

// The program's window that became active last. The application losing the keyboard to another
// one leaves it as it is, so a window the player comes back to finds itself here.
QPointer<QWidget>& LastActiveWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

QPixmap Surface::picture() const {
  if (drawPicture_) return DrawnPicture(drawnSize_, drawPicture_);
  if (paintPicture_) picture_ = std::exchange(paintPicture_, nullptr)();
  return picture_;
}

void Surface::setPicture(const QPixmap& picture) {
  paintPicture_ = nullptr;
  drawPicture_ = nullptr;
  picture_ = picture;
  update();
}

void Surface::setPictureWhenNeeded(std::function<QPixmap()> paint) {
  picture_ = QPixmap();
  drawPicture_ = nullptr;
  paintPicture_ = std::move(paint);
  update();
}

void Surface::setPictureDrawn(QSize size, std::function<void(QPainter&)> draw) {
  picture_ = QPixmap();
  paintPicture_ = nullptr;
  drawnSize_ = size;
  drawPicture_ = std::move(draw);
  update();
}

// Qt hands a fill of many rows clipped to a region of several rectangles to its helper thread and
// waits for it; drawn one rectangle at a time, the same pixels are filled here at once.
void Surface::paintEvent(QPaintEvent* event) {
  if (!paintBeneath && !hasPicture()) return;
  QPainter painter(this);
  const auto paint = [this, &painter] {
    if (paintBeneath) paintBeneath(painter);
    if (drawPicture_) {
      painter.setClipRect(QRect(QPoint(0, 0), drawnSize_), Qt::IntersectClip);
      drawPicture_(painter);
      return;
    }
    painter.drawPixmap(0, 0, picture());
  };
  const QRegion& region = event->region();
  if (region.rectCount() <= 1) {
    paint();
    return;
  }
  for (const QRect& rect : region) {
    painter.save();
    painter.setClipRect(rect);
    paint();
    painter.restore();
  }
}

void Surface::closeEvent(QCloseEvent* event) {
  if (!closeRequested) return;
  event->ignore();
  const auto handler = closeRequested;
  handler();
}

void Surface::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && stateChanged) stateChanged();
  if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) {
    const bool fromAnotherWindow = LastActiveWindow() != this;
    LastActiveWindow() = this;
    if (fromAnotherWindow && activated) activated();
  }
}

void Surface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system's own show of a restored window comes with its state change.
  if (!event->spontaneous() && stateChanged) stateChanged();
}

// A window is painted whole when it shows again, so a hidden one lets its backing store go: the
// windows a hand shows for a moment (the score sheet, the Hero window) would hold theirs for good.
void Surface::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Empty, not invalid: the X11 backing store reads an invalid size as 65535 x 65535 pixels.
  if (isWindow() && !event->spontaneous() && backingStore() != nullptr) backingStore()->resize(QSize(0, 0));
}

}  // namespace forms
