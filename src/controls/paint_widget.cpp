#include "controls/paint_widget.h"

#include <QPainter>

namespace controls {

void PaintWidget::paintEvent(QPaintEvent*) {
  if (!paint) return;
  QPainter painter(this);
  paint(painter);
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

}  // namespace controls
