#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace platform {

// How large a picture from outside may be: its bytes, and the pixels it decodes to.
struct PictureBounds {
  qint64 maxBytes = 0;
  qint64 maxPixels = 0;
};

// The format of a picture by the bytes that start it, where it is one whose header gives the size
// it decodes to: "png", "jpeg", "gif" or "bmp"; empty for any other (an icon or cursor file, whose
// directory gives its entry's size whatever the entry holds, or one a plug-in of the machine adds).
QByteArray SizedPictureFormat(const QByteArray& bytes);

// Sets the reader to the format of SizedPictureFormat alone, where the bytes tell one: asking each
// reader loads every image plug-in. Where they tell none, the reader asks each.
void ReadAsItsFormat(QImageReader& reader, const QByteArray& bytes);

// The picture the bytes hold when it keeps to the bounds; null for anything else. Only PNG, JPEG, GIF
// and BMP are read, whose header gives the size the picture decodes to; that size is read before it
// is decoded, so one announcing more pixels is never decoded, and Qt's reader is held to the bytes a
// picture within the bounds takes, should it decode more than announced.
QImage DecodeBoundedPicture(const QByteArray& bytes, const PictureBounds& bounds);

}  // namespace platform
