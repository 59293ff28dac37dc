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

}  // namespace forms
