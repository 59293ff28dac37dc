#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// How large a picture from outside may be: its bytes, and the pixels it decodes to.
struct PictureBounds {
  qint64 maxBytes = 0;
  qint64 maxPixels = 0;
};

// The picture the bytes hold when it keeps to the bounds; null for anything else. The size a picture
// announces is read before it is decoded, so one announcing more pixels is never decoded; one that
// announces no size is refused.
QImage DecodeBoundedPicture(const QByteArray& bytes, const PictureBounds& bounds);

}  // namespace platform
