#include "platform/forms/surface.h"

#include <QCloseEvent>
#include <QPainter>
#include <utility>

namespace forms {

const QPixmap& Surface::picture() const {
  if (paintPicture_) picture_ = std::exchange(paintPicture_, nullptr)();
  return picture_;
}

void Surface::setPicture(const QPixmap& picture) {
  paintPicture_ = nullptr;
  picture_ = picture;
  update();
}

void Surface::setPictureWhenNeeded(std::function<QPixmap()> paint) {
  picture_ = QPixmap();
  paintPicture_ = std::move(paint);
  update();
}

void Surface::paintEvent(QPaintEvent*) {
  if (!paintBeneath && picture().isNull()) return;
  QPainter painter(this);
  if (paintBeneath) paintBeneath(painter);
  painter.drawPixmap(0, 0, picture());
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
}

void Surface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system's own show of a restored window comes with its state change.
  if (!event->spontaneous() && stateChanged) stateChanged();
}

}  // namespace forms
