#include "platform/picture/bounded_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <utility>

#include "platform/picture/bounded_formats.h"

namespace platform {
namespace {

// The most bytes a pixel takes once decoded from these formats: 16 bits a channel, with alpha.
constexpr qint64 kWidestPixelBytes = 8;

// The formats whose header gives the size a picture decodes to, by the bytes that start them. Any
// other, an icon or cursor file (whose directory gives its entry's size, whatever the entry holds) or
// one a plug-in of the machine adds, is none of them.
QByteArray SizedFormat(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
  if (bytes.startsWith("BM")) return "bmp";
  return {};
}

// While it lives, Qt's image readers refuse to allocate a picture of more megabytes than given.
class AllocationFence {
 public:
  explicit AllocationFence(int megabytes) : before_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(megabytes);
  }
  ~AllocationFence() { QImageReader::setAllocationLimit(before_); }
  AllocationFence(const AllocationFence&) = delete;
  AllocationFence& operator=(const AllocationFence&) = delete;

 private:
  int before_;
};

// The megabytes a picture within the bounds may take, at least one: no limit at all is zero.
int Megabytes(const PictureBounds& bounds) {
  constexpr qint64 kMegabyte = 1 << 20;
  const qint64 bytes = bounds.maxPixels * kWidestPixelBytes;
  return int(std::clamp<qint64>((bytes + kMegabyte - 1) / kMegabyte, 1, 1 << 30));
}

}  // namespace

void ReadAsItsFormat(QImageReader& reader, const QByteArray& bytes) {
  const QByteArray format = SizedFormat(bytes);
  if (format.isEmpty()) return;
  reader.setFormat(format);
  reader.setAutoDetectImageFormat(false);
}

QSize DrawnSize(QSize size, QSize drawnWithin) {
  const bool fits = size.width() <= drawnWithin.width() && size.height() <= drawnWithin.height();
  if (drawnWithin.isEmpty() || fits) return size;
  return size.scaled(drawnWithin, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage FitWithin(QImage picture, QSize drawnWithin) {
  const QSize drawn = DrawnSize(picture.size(), drawnWithin);
  if (picture.isNull() || drawn == picture.size()) return picture;
  return picture.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

// The picture at its own size, or at one libjpeg scales a JPEG down to on the way.
BoundedPicture DecodeInItsFormat(const QByteArray& bytes, const PictureBounds& bounds) {
  if (bytes.size() > bounds.maxBytes) return {};
  const QByteArray format = SizedFormat(bytes);
  if (format == "png") return DecodeBoundedPng(bytes, bounds);
  if (format == "jpeg") return DecodeBoundedJpeg(bytes, bounds);
  if (format.isEmpty()) return {};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  ReadAsItsFormat(reader, bytes);  // that format's reader or none
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > bounds.maxPixels) return {};
  const AllocationFence fence(Megabytes(bounds));
  BoundedPicture result{.picture = QImage(), .pixelsTried = qint64(size.width()) * size.height()};
  if (!reader.read(&result.picture) || result.picture.size() != size) result.picture = QImage();
  return result;  // GIF and BMP, which carry no texts for Qt's readers to keep
}

}  // namespace

BoundedPicture DecodeBoundedPicture(const QByteArray& bytes, const PictureBounds& bounds) {
  BoundedPicture decoded = DecodeInItsFormat(bytes, bounds);
  decoded.picture = FitWithin(std::move(decoded.picture), bounds.drawnWithin);
  return decoded;
}

}  // namespace platform
