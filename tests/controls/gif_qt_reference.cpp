/*
 * Gives the GIF tests pictures they can compare: Qt's reading of a stream, and the project's own
 * shown picture laid on a full canvas.
 */
#include "controls/gif_qt_reference.h"

#include <QBuffer>
#include <QImageReader>
#include <string>

std::vector<QImage> ReadWithQt(const std::vector<std::uint8_t>& bytes) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  std::vector<QImage> frames;
  // read returns false at the end and on an error alike, so a damaged stream just gives fewer
  // frames and callers must check the count.
  for (QImage image; reader.read(&image);) frames.push_back(image.convertToFormat(QImage::Format_ARGB32));
  return frames;
}

QImage ShownImage(const gif::Animation& a) {
  QImage image(a.CanvasWidth(), a.CanvasHeight(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, and the shown picture may cover only part of the canvas.
  image.fill(0);
  const gif::ShownPicture& p = a.Shown();
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x)
      image.setPixel(p.left + x, p.top + y, p.argb[std::size_t(y) * p.width + x]);
  }
  return image;
}

bool SamePicture(const QImage& ours, const QImage& theirs, std::string& why) {
  if (ours.size() != theirs.size()) {
    why = "size differs";
    return false;
  }
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
      // Where ours is fully transparent the colour bits do not matter: 0x00000000 equals
      // 0x00FFFFFF.
      const bool same = qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b;
      if (!same) {
        why = "pixel " + std::to_string(x) + "," + std::to_string(y) + ": ours " + std::to_string(a) +
              " Qt's " + std::to_string(b);
        return false;
      }
    }
  }
  return true;
}
