/*
 * Forwards Qt events to the callbacks the owning control has set and skips those left empty.
 * Painting prefers the paint callback and falls back to the stored picture.
 */
#include "controls/paint_widget.h"

#include <QEvent>
#include <QPainter>

namespace controls {

void PaintWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (paint) {
    paint(painter);
  } else if (!drawn.isNull()) {
    painter.drawImage(0, 0, drawn);
  }
}

QImage& PaintWidget::ClearDrawing() {
  // A new QImage's pixels are uninitialised, hence the fill; a widget of no size gives a null
  // image.
  drawn = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  return drawn;
}

void PaintWidget::ClearCallbacks() {
  paint = nullptr;
  // Later events then cannot call into a destroyed owner; `drawn` stays and is still painted.
  shown = hidden = resized = pressed = moved = enabledChanged = nullptr;
}

void PaintWidget::showEvent(QShowEvent*) {
  if (shown) shown();
}

void PaintWidget::hideEvent(QHideEvent*) {
  if (hidden) hidden();
}

void PaintWidget::resizeEvent(QResizeEvent*) {
  if (resized) resized();
}

void PaintWidget::mousePressEvent(QMouseEvent*) {
  if (pressed) pressed();
}

void PaintWidget::mouseMoveEvent(QMouseEvent*) {
  if (moved) moved();
}

void PaintWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && enabledChanged) enabledChanged();
}

}  // namespace controls
