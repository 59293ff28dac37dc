#pragma once

#include <QPainter>
#include <QSize>
#include <functional>

namespace ui {

// A picture of size pixels whose rows are each one colour across, as vertical gradients fill them:
// fillColumn fills a column one pixel wide at the origin, and the drawing repeats it across at each
// paint. It holds a strip of columns, made at its first paint, not the picture; and its colours are
// the column's wherever the painter lies, which a gradient drawn straight on a translated painter
// does not quite keep.
std::function<void(QPainter&)> RowsDrawing(QSize size, std::function<void(QPainter&)> fillColumn);

}  // namespace ui
