#include "ui/row_drawing.h"

#include <QPixmap>
#include <algorithm>
#include <memory>
#include <utility>

namespace ui {

std::function<void(QPainter&)> RowsDrawing(QSize size, std::function<void(QPainter&)> fillColumn) {
  return [size, fillColumn = std::move(fillColumn), strip = std::make_shared<QPixmap>()](QPainter& painter) {
    if (strip->isNull()) {
      // A paint that repeats a single column copies the picture pixel by pixel: a strip is repeated.
      constexpr int kHeldColumns = 32;
      QPixmap column(1, size.height());
      QPainter p(&column);
      fillColumn(p);
      p.end();
      *strip = QPixmap(std::clamp(size.width(), 1, kHeldColumns), size.height());
      p.begin(strip.get());
      p.drawTiledPixmap(strip->rect(), column);
    }
    painter.drawTiledPixmap(QRect(QPoint(0, 0), size), *strip);
  };
}

}  // namespace ui
