/*
 * Runs a GIF held in memory through either decoder and sums the top left pixel of its frames; a
 * sum of 0 stands for failure.
 */
#include "gif_decoders.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <span>

#include "controls/gif/animation.h"

std::int64_t DecodeOurs(const QByteArray& data) {
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()));
  gif::Animation a;
  if (!a.Load(bytes, true)) return 0;
  std::int64_t sum = 0;
  for (int n = 1; n <= a.FrameCount(); ++n) {
    a.Show(n);
    sum += a.Shown().argb[0];
  }
  return sum;
}

std::int64_t DecodeQt(const QByteArray& data) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  std::int64_t sum = 0;
  // The read fails after the last frame, which ends the loop.
  for (QImage image; reader.read(&image);) sum += image.pixel(0, 0);
  return sum;
}
