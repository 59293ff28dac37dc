#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QImageReader;

namespace platform {

// How large a picture from outside may be: its bytes, the pixels it decodes to, and the size it is
// kept at.
struct PictureBounds {
  qint64 maxBytes = 0;
  qint64 maxPixels = 0;
  // The size its user draws it within, where it has one: a larger picture comes out scaled down to
  // fit it, its aspect kept, so no more pixels than are drawn are kept. Empty: its own size.
  QSize drawnWithin{};
};

// What decoding a picture from outside gave, and what trying it cost.
struct BoundedPicture {
  QImage picture;          // its pixels only, no texts or colour profile; null when refused or broken
  qint64 pixelsTried = 0;  // the pixels its header announced once decoding began, whether or not it ended well
};

// Sets the reader to the format the picture's first bytes tell, alone, where they tell PNG, JPEG, GIF
// or BMP: asking each reader loads every image plug-in. Where they tell none, the reader asks each.
void ReadAsItsFormat(QImageReader& reader, const QByteArray& bytes);

// The picture the bytes hold when it keeps to the bounds. Only PNG, JPEG, GIF and BMP are read, whose
// header gives the size the picture decodes to; that size is read before it is decoded, so one
// announcing more pixels is never decoded. Beyond its pixels a picture's cost is bounded too: a PNG's
// ancillary chunks (texts, colour profiles, private data) are never inflated nor kept, and past a
// small total refuse the picture; a JPEG of more scans than any encoder writes is refused.
BoundedPicture DecodeBoundedPicture(const QByteArray& bytes, const PictureBounds& bounds);

// The size a picture of `size` is kept at when it is drawn within `drawnWithin`: its own where it fits
// or nothing is given, else the largest of its aspect that fits, at least a pixel each way.
QSize DrawnSize(QSize size, QSize drawnWithin);
// The picture scaled down to its DrawnSize, smoothly; as it is where that is its own.
QImage FitWithin(QImage picture, QSize drawnWithin);

}  // namespace platform
