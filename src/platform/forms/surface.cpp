#include "platform/forms/surface.h"

#include <QCloseEvent>
#include <QPainter>

namespace forms {

void Surface::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void Surface::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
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
