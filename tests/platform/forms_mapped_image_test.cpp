/*
 * Checks through Linux's /proc/self/smaps that a large picture's memory is resident as soon as it
 * is handed out, and that its mapping goes once no QImage shares the pixels. The helper finds the
 * mapping around a pixel address; the first test asks it before any drawing and again after the
 * last copy is gone.
 */
#include "platform/forms/mapped_image.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace {

// The resident kilobytes of the mapping that holds address, from /proc/self/smaps; none when no
// mapping of its own holds it.
std::optional<long> ResidentKiBOfMappingAt(const void* address) {
  QFile smaps("/proc/self/smaps");
  if (!smaps.open(QIODevice::ReadOnly)) return std::nullopt;
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  bool inside = false;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
    bool startRead = false;
    bool endRead = false;
    // Only a range line parses as two hex numbers. Field lines leave inside unchanged, so an Rss:
    // line belongs to the range read last.
    const std::uintptr_t start = range.size() == 2 ? range[0].toULongLong(&startRead, 16) : 0;
    const std::uintptr_t end = range.size() == 2 ? range[1].toULongLong(&endRead, 16) : 0;
    if (startRead && endRead) {  // a mapping's first line: its range
      inside = start <= at && at < end;
    } else if (inside && line.startsWith("Rss:")) {
      return line.mid(4).trimmed().split(' ').first().toLong();
    }
  }
  return std::nullopt;
}

}  // namespace

TEST(MappedImage, ALargePictureIsMappedWholeBeforeItIsDrawnAndUnmappedWithItsLastCopy) {
  const QSize size(816, 514);
  const void* pixels = nullptr;
  {
    QImage picture = forms::ImageMappedAtOnce(size, QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), size);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.bytesPerLine(), size.width() * 4);
    pixels = picture.constBits();
    // Asked before anything is drawn, since writing would itself bring pages in. 816 x 514 x 4 is
    // 1,677,696 bytes, so at least 1639 KiB must be resident.
    const std::optional<long> resident = ResidentKiBOfMappingAt(pixels);
    ASSERT_TRUE(resident.has_value());
    EXPECT_GE(*resident * 1024, picture.sizeInBytes()) << "mapped before a pixel was written";

    const QImage copy = picture;
    picture.fill(Qt::red);  // the copy keeps its pixels; the picture gets pixels of its own
    EXPECT_EQ(picture.pixelColor(815, 513), QColor(Qt::red));
    EXPECT_EQ(copy.constBits(), pixels);
  }
  // The address is only looked up, not read through. The lookup succeeded above, so smaps is
  // readable and an empty result means the mapping is gone.
  EXPECT_FALSE(ResidentKiBOfMappingAt(pixels).has_value()) << "its mapping outlived the picture";
}

TEST(MappedImage, SmallOrEmptyPicturesArePlain) {
  const QImage small = forms::ImageMappedAtOnce({71, 96}, QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(small.size(), QSize(71, 96));
  EXPECT_EQ(small.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(forms::ImageMappedAtOnce({0, 514}, QImage::Format_RGB32).isNull());
}
