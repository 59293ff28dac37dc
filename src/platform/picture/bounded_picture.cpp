#include "platform/picture/bounded_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

QImage DecodeBoundedPicture(const QByteArray& bytes, const PictureBounds& bounds) {
  if (bytes.size() > bounds.maxBytes) return {};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > bounds.maxPixels) return {};
  QImage picture;
  if (!reader.read(&picture) || picture.size() != size) return {};
  return picture;
}

}  // namespace platform
