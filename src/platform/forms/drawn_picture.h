#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <functional>

namespace forms {

// A picture that a control draws at each paint instead of holding its pixels, as a picture of its
// own when it is read: draw covers every pixel of the size.
inline QPixmap DrawnPicture(QSize size, const std::function<void(QPainter&)>& draw) {
  QPixmap picture(size);
  QPainter painter(&picture);
  draw(painter);
  return picture;
}

}  // namespace forms
