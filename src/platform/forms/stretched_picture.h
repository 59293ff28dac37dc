#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <functional>
#include <string>

namespace forms {

// A picture stretched over a label, smoothly, as a label scales its contents, held for drawing: its
// run of wholly opaque rows without alpha, so drawing copies them instead of blending them, and the
// rows above and below that run with their alpha. Drawn, it shows exactly the stretched picture.
struct StretchedPicture {
  QPixmap above;
  QPixmap opaque;
  QPixmap below;

  void DrawAt(QPainter& painter, QPoint at) const;
};

// The picture stretched over size pixels of a device with the pixel ratio. A stretch costs far more
// than drawing the result, and a table shows the same card faces at the same sizes hand after hand,
// so the stretches are kept, program-wide, under the picture and the size: the most recently used
// ones up to a few megabytes, enough for every card face at the sizes one table shows them.
StretchedPicture Stretched(const QPixmap& picture, QSize size, qreal pixelRatio);

// A picture known by a name that stays its own while the program runs (a resource's), made by make
// only when it is needed: its stretches are kept under the name, so nothing need hold the picture
// itself to draw it stretched.
struct NamedPicture {
  std::string name;
  QSize size;  // the picture's own
  std::function<QPixmap()> make;
};
// The named picture stretched, kept with the others; the picture is made only when no such stretch
// is kept.
StretchedPicture Stretched(const NamedPicture& picture, QSize size, qreal pixelRatio);

}  // namespace forms
