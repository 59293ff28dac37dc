#pragma once

#include <QByteArray>
#include <QImage>

class QImageReader;

namespace platform {

// How large a picture from outside may be: its bytes, and the pixels it decodes to.
struct PictureBounds {
  qint64 maxBytes = 0;
  qint64 maxPixels = 0;
};

// Sets the reader to the format the picture's first bytes tell, alone, where they tell PNG, JPEG, GIF
// or BMP: asking each reader loads every image plug-in. Where they tell none, the reader asks each.
void ReadAsItsFormat(QImageReader& reader, const QByteArray& bytes);

// The picture the bytes hold when it keeps to the bounds; null for anything else. Only PNG, JPEG, GIF
// and BMP are read, whose header gives the size the picture decodes to; that size is read before it
// is decoded, so one announcing more pixels is never decoded, and Qt's reader is held to the bytes a
// picture within the bounds takes, should it decode more than announced.
QImage DecodeBoundedPicture(const QByteArray& bytes, const PictureBounds& bounds);

}  // namespace platform
