#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QtEndian>
#include <cstdint>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/real_clock.h"
#include "controls/gif_builder.h"
#include "platform/picture/bounded_picture.h"
#include "resources/picture_loader.h"
#include "support/hostile_pictures.h"
#include "support/peak_memory.h"

namespace {

using resources::LoadResData;
using resources::LoadResPicture;
using resources::LoadResPicture2;
using resources::LoadResPictureObject;
using resources::LoadResPictureUncached;
using resources::PictureId;
using resources::PictureState;

constexpr float kFull = 1.0f;
constexpr float kSmall = 800.0f / 1024.0f;

class PictureLoader : public ::testing::Test {
 protected:
  platform::RealClock clock;
  forms::Form form{clock};
  forms::Image image{form};
  PictureState pictures;
};

QSize SizeOf(const QPixmap& p) {
  return p.size();
}

TEST_F(PictureLoader, LoadsAResourceIntoTheControl) {
  EXPECT_EQ(LoadResPicture(pictures, 212, "GIF", image), 1);
  EXPECT_EQ(SizeOf(image.Picture), QSize(66, 38));
  EXPECT_EQ(image.label()->pixmap().size(), QSize(66, 38));
}

// An image its window would not show gets its picture decoded when it first shows or its picture is
// read: the same picture, and the same size from the start, as an image shown at once.
TEST_F(PictureLoader, AHiddenImagesPictureIsDecodedWhenItIsFirstShownOrRead) {
  struct Case {
    const char* name;
    bool inHiddenBox;  // else hidden itself
    bool read;         // else shown
  };
  const Case kCases[] = {
      {"hidden, then shown", false, false},
      {"hidden, then read", false, true},
      {"in a hidden box, then shown", true, false},
      {"in a hidden box, then read", true, true},
  };
  ASSERT_EQ(LoadResPicture(pictures, 212, "GIF", image), 1);
  const QImage expected = image.Picture.value().toImage();
  form.Show();
  for (const Case& c : kCases) {
    PictureState fresh;
    forms::PictureBox box{form};
    box.Visible = !c.inHiddenBox;
    forms::Image hidden{box};
    hidden.Visible = c.inHiddenBox;
    EXPECT_EQ(LoadResPicture(fresh, 212, "GIF", hidden), 1) << c.name;
    EXPECT_EQ(fresh.cache.Count(), 0u) << c.name << ": decoded before it was needed";
    EXPECT_EQ(hidden.label()->size(), QSize(66, 38)) << c.name;
    if (c.read) {
      EXPECT_EQ(hidden.Picture.value().toImage(), expected) << c.name;
    } else {
      box.Visible = true;
      hidden.Visible = true;
      EXPECT_EQ(hidden.label()->pixmap().toImage(), expected) << c.name;
    }
    EXPECT_EQ(fresh.cache.Count(), 1u) << c.name;
  }
}

TEST_F(PictureLoader, FailuresReturnZeroAndKeepThePicture) {
  struct Case {
    const char* name;
    int id;
    const char* resType;
  };
  const Case kCases[] = {
      {"no picture 279 (the landlord seat picture)", 279, "GIF"},
      {"no picture 618 (the small card back)", 618, "GIF"},
      {"wrong resource type", 212, "BMP"},
      {"negative number", -1, "GIF"},
      {"beyond 16 bits", 65536 + 212, "GIF"},
      {"the number of an empty table element", PictureId(""), "GIF"},
  };
  ASSERT_EQ(LoadResPicture(pictures, 178, "GIF", image), 1);
  const qint64 before = image.Picture.value().cacheKey();
  for (const Case& c : kCases) {
    EXPECT_EQ(LoadResPicture(pictures, c.id, c.resType, image), 0) << c.name;
    EXPECT_EQ(LoadResPicture2(pictures, c.id, c.resType, image), 0) << c.name;
    EXPECT_EQ(LoadResPictureUncached(c.id, c.resType, image), 0) << c.name;
    EXPECT_TRUE(LoadResPictureObject(pictures, c.id, c.resType).isNull()) << c.name;
    EXPECT_EQ(image.Picture.value().cacheKey(), before) << c.name;
  }
}

TEST_F(PictureLoader, SecondNameAndObjectFormGiveTheSamePicture) {
  EXPECT_EQ(LoadResPicture2(pictures, 965, "GIF", image), 1);
  const QPixmap object = LoadResPictureObject(pictures, 965, "GIF");
  EXPECT_EQ(object.size(), QSize(96, 30));
  EXPECT_EQ(object.cacheKey(), image.Picture.value().cacheKey());
}

TEST_F(PictureLoader, RepeatedLoadsShareOneDecodedPicture) {
  ASSERT_EQ(LoadResPicture(pictures, 151, "GIF", image), 1);
  const qint64 first = image.Picture.value().cacheKey();
  ASSERT_EQ(LoadResPicture(pictures, 150, "GIF", image), 1);
  ASSERT_EQ(LoadResPicture(pictures, 151, "GIF", image), 1);
  EXPECT_EQ(image.Picture.value().cacheKey(), first);
  // A fresh state decodes anew.
  PictureState other;
  EXPECT_NE(LoadResPictureObject(other, 151, "GIF").cacheKey(), first);
}

// A stretched image shows a card face exactly as one given the decoded face does, while neither it
// nor the cache holds the face itself; read, it gives the face.
TEST_F(PictureLoader, StretchedImagesShowAFaceTheyDoNotHold) {
  InitPictureTables(pictures, kFull);
  const int face = PictureId(pictures.HandCardPics[3]);
  const QPixmap decoded = resources::DecodeResPicture(face, "GIF");
  form.Move(0, 0, 400 * forms::kTwipsPerPixel, 300 * forms::kTwipsPerPixel);
  for (const QSize shown : {QSize(90, 120), QSize(46, 61), decoded.size()}) {
    forms::Image given{form};
    given.Stretch = true;
    given.Move(0, 0, shown.width() * forms::kTwipsPerPixel, shown.height() * forms::kTwipsPerPixel);
    given.Picture = decoded;
    forms::Image loaded{form};
    loaded.Stretch = true;
    loaded.Move(0, 0, shown.width() * forms::kTwipsPerPixel, shown.height() * forms::kTwipsPerPixel);
    ASSERT_EQ(LoadResPicture(pictures, face, "GIF", loaded), 1);
    EXPECT_EQ(loaded.widget()->grab().toImage(), given.widget()->grab().toImage()) << shown.width();
    EXPECT_TRUE(loaded.label()->pixmap().isNull()) << shown.width();
    EXPECT_EQ(pictures.cache.Count(), 0u) << shown.width();
    EXPECT_EQ(loaded.Picture.value().toImage(), decoded.toImage()) << shown.width();
  }
}

TEST_F(PictureLoader, FramesAreServedAsRawBytesInTheirFormat) {
  EXPECT_TRUE(LoadResData(1000, "GIF").startsWith("GIF89a"));
  EXPECT_TRUE(LoadResData(1027, "GIF").startsWith("\x89PNG"));
  EXPECT_TRUE(LoadResData(870, "GIF").startsWith("\xFF\xD8"));
  EXPECT_TRUE(LoadResData(279, "GIF").isEmpty());
  EXPECT_TRUE(LoadResData(1000, "WAVE").isEmpty());
}

// Every filled element of the card and button tables names a picture of the size its users expect.
TEST_F(PictureLoader, TableEntriesLoadPicturesOfTheirSize) {
  for (float scale : {kFull, kSmall}) {
    InitPictureTables(pictures, scale);
    const QSize face = scale == kFull ? QSize(92, 122) : QSize(72, 95);
    for (int i = 0; i < 64; ++i) {
      if (pictures.HandCardPics[i].empty()) continue;
      const QPixmap p = LoadResPictureObject(pictures, PictureId(pictures.HandCardPics[i]), "GIF");
      EXPECT_EQ(p.size(), i == 18 ? QSize(78, 103) : face) << "HandCardPics " << i << " scale " << scale;
      const QPixmap small = LoadResPictureObject(pictures, PictureId(pictures.SmallCardPics[i]), "GIF");
      // Code 18 names the small back, which the resources do not hold: no picture.
      EXPECT_EQ(small.size(), i == 18 ? QSize(0, 0) : QSize(48, 62)) << "SmallCardPics " << i;
    }
    EXPECT_EQ(LoadResPictureObject(pictures, PictureId(pictures.SpecialCardPic), "GIF").size(), face);
    const QSize button = scale == kFull ? QSize(55, 31) : QSize(43, 24);
    for (int i = 0; i < 20; ++i) {
      const QPixmap p = LoadResPictureObject(pictures, PictureId(pictures.TableButtonPics[i]), "GIF");
      EXPECT_EQ(p.size(), i < 2 ? QSize(48, 30) : button) << "TableButtonPics " << i << " scale " << scale;
    }
  }
}

QByteArray GifBytes(const testgif::Stream& stream) {
  const std::vector<std::uint8_t> bytes = testgif::Write(stream);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Pictures from outside come out as Qt's reader gives them, whichever decoder reads them, and one
// past the bounds comes out as nothing.
TEST(OutsidePicture, DecodesAsQtsReaderWithinItsBounds) {
  testgif::Frame inset = testgif::Filled(4, 4, 1);
  inset.left = inset.top = 2;
  const struct {
    const char* name;
    QByteArray bytes;
    bool withinBounds;
  } kCases[] = {
      {"filling GIF", GifBytes({.globalPalette = testgif::Colours(4), .frames = {testgif::Filled(16, 12, 2)}}), true},
      {"inset GIF", GifBytes({.screenWidth = 8, .screenHeight = 8, .globalPalette = testgif::Colours(4), .frames = {inset}}),
       true},
      {"GIF past the pixels", GifBytes({.globalPalette = testgif::Colours(2), .frames = {testgif::Filled(40, 40, 1)}}),
       false},
      {"not a picture", "GIF89a and then nothing", false},
  };
  const platform::PictureBounds bounds{.maxBytes = 100000, .maxPixels = 1000};
  for (const auto& c : kCases) {
    const QImage decoded = resources::DecodeOutsidePicture(c.bytes, bounds);
    if (!c.withinBounds) {
      EXPECT_TRUE(decoded.isNull()) << c.name;
      continue;
    }
    const QImage byQt = QImage::fromData(c.bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(byQt.isNull()) << c.name;
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied), byQt) << c.name;
  }
}

// A picture from outside, and whether it decodes within the bounds of its test.
struct OutsideCase {
  const char* name;
  QByteArray bytes;
  bool decoded;
};

void ExpectDecodedAsListed(const std::vector<OutsideCase>& cases, const platform::PictureBounds& bounds) {
  for (const OutsideCase& c : cases) {
    EXPECT_EQ(resources::DecodeOutsidePicture(c.bytes, bounds).isNull(), !c.decoded) << c.name;
  }
}

// Only a picture whose header gives the size it decodes to is decoded: an icon or cursor file gives
// its entry's size whatever the entry holds, and other formats, Qt's own or a plug-in's, are refused.
TEST(OutsidePicture, DecodesOnlyFormatsWhoseHeaderGivesTheirSize) {
  const std::vector<OutsideCase> cases = {
      {"PNG", WrittenPicture("PNG"), true},
      {"JPEG", WrittenPicture("JPEG"), true},
      {"BMP", WrittenPicture("BMP"), true},
      {"GIF", GifBytes({.screenWidth = 8, .screenHeight = 8, .globalPalette = testgif::Colours(4),
                        .frames = {testgif::Filled(4, 4, 1)}}),
       true},
      {"icon", IconHolding(BlackPng(16), IconKind::Icon), false},
      {"cursor", IconHolding(BlackPng(16), IconKind::Cursor), false},
      {"PPM", WrittenPicture("PPM"), false},
      {"XPM", WrittenPicture("XPM"), false},
  };
  for (const OutsideCase& c : cases) ASSERT_FALSE(QImage::fromData(c.bytes).isNull()) << c.name << ": Qt reads it";
  ExpectDecodedAsListed(cases, {.maxBytes = 100000, .maxPixels = 1000});
}

// A picture within the bounds decodes whatever its pixels take, 16 bits a channel included: Qt's
// reader is held to what the bounds allow, and to no less.
TEST(OutsidePicture, PicturesAtThePixelBoundDecodeInEveryDepth) {
  ExpectDecodedAsListed(
      {
          {"8 bits a channel", WrittenPicture("PNG", {512, 512}), true},
          {"16 bits a channel", WrittenPicture("PNG", {512, 512}, QImage::Format_RGBA64), true},
          {"16 bits a channel, a row past", WrittenPicture("PNG", {512, 513}, QImage::Format_RGBA64), false},
          {"BMP", WrittenPicture("BMP", {512, 512}), true},
      },
      {.maxBytes = 2 << 20, .maxPixels = 512 * 512});
}

// A picture whose every pixel differs, in every channel, from its neighbours and from its mirror
// image.
QImage PaintedPicture() {
  QImage picture(7, 5, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgba(x * 30, y * 40, 200 - x * 20, 255 - y * 50));
  }
  return picture;
}

// That picture with a text of its own, written by Qt in the format and pixels given.
QByteArray Painted(const char* format, QImage::Format pixels, bool progressive = false) {
  QImage picture = PaintedPicture().convertToFormat(pixels);
  picture.setText("Comment", "made by the test");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.write(picture);
  return bytes;
}

// PNG and JPEG are read by their own libraries: every kind of pixels comes out as Qt's reader gives
// it, and the picture holds its pixels only.
TEST(OutsidePicture, PngAndJpegDecodeAsQtsReaderToTheirPixelsOnly) {
  const struct {
    const char* name;
    QByteArray bytes;
  } kCases[] = {
      {"PNG with alpha", Painted("PNG", QImage::Format_ARGB32)},
      {"PNG without alpha", Painted("PNG", QImage::Format_RGB32)},
      {"PNG of 16 bits a channel", Painted("PNG", QImage::Format_RGBA64)},
      {"PNG with a palette", Painted("PNG", QImage::Format_Indexed8)},
      {"PNG of one bit a pixel", Painted("PNG", QImage::Format_Mono)},
      {"PNG of grey", Painted("PNG", QImage::Format_Grayscale8)},
      {"PNG of 16-bit grey", Painted("PNG", QImage::Format_Grayscale16)},
      {"JPEG", Painted("JPEG", QImage::Format_RGB32)},
      {"JPEG of grey", Painted("JPEG", QImage::Format_Grayscale8)},
      {"progressive JPEG", Painted("JPEG", QImage::Format_RGB32, true)},
      {"interlaced PNG", InterlacedPng(PaintedPicture())},
      {"CMYK JPEG", CmykJpeg(PaintedPicture())},
  };
  for (const char* format : {"PNG", "JPEG"}) {
    ASSERT_FALSE(QImage::fromData(Painted(format, QImage::Format_RGB32)).textKeys().isEmpty()) << "Qt reads its text";
  }
  for (const auto& c : kCases) {
    const QImage byQt = QImage::fromData(c.bytes);
    ASSERT_FALSE(byQt.isNull()) << c.name;
    const platform::BoundedPicture decoded =
        platform::DecodeBoundedPicture(c.bytes, {.maxBytes = 100000, .maxPixels = 35});
    ASSERT_FALSE(decoded.picture.isNull()) << c.name;
    EXPECT_EQ(decoded.pixelsTried, 35) << c.name;
    EXPECT_EQ(decoded.picture.convertToFormat(QImage::Format_ARGB32), byQt.convertToFormat(QImage::Format_ARGB32))
        << c.name;
    EXPECT_TRUE(decoded.picture.textKeys().isEmpty()) << c.name;
    EXPECT_FALSE(decoded.picture.colorSpace().isValid()) << c.name;
  }
}

QByteArray BigEndian32(std::uint32_t number) {
  char bytes[4];
  qToBigEndian(number, bytes);
  return QByteArray(bytes, 4);
}

// An animated PNG of frames of 16 × 16 black pixels, all but the first after the image data.
QByteArray AnimatedPng(int frames) {
  const auto control = [](std::uint32_t sequence) {
    return PngChunk("fcTL", BigEndian32(sequence) + BigEndian32(16) + BigEndian32(16) + BigEndian32(0) +
                                BigEndian32(0) + QByteArray("\0\x01\0\x0a\0\0", 6));
  };
  QByteArray later;
  std::uint32_t sequence = 1;
  for (int frame = 1; frame < frames; ++frame) {
    later += control(sequence++);
    later += PngChunk("fdAT", BigEndian32(sequence++) + ZlibZeros((1 + 3 * 16) * 16));
  }
  return BlackPngWith(16, PngChunk("acTL", BigEndian32(frames) + BigEndian32(0)) + control(0), later);
}

// A small JPEG carrying EXIF and colour profile segments as large as segments go.
QByteArray JpegWithLargeSegments() {
  const QByteArray jpeg = WrittenPicture("JPEG");
  QByteArray segments;
  for (int i = 0; i < 4; ++i) segments += JpegSegment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(65'000, 'e'));
  for (int i = 0; i < 3; ++i) {
    segments += JpegSegment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(i + 1) + char(3) + QByteArray(65'000, 'c'));
  }
  return jpeg.left(2) + segments + jpeg.mid(2);
}

// What a picture costs besides its pixels is bounded: a PNG's text chunks are never inflated, and
// past a small total refuse the picture before its size counts; a JPEG of tens of thousands of
// scans is refused after a few tens. What a decode never needs (the frames of an animation after
// the first, data after the image) is never read. Decoded or refused, none takes a large allocation.
TEST(OutsidePicture, WhatAPictureCostsBesidesItsPixelsIsBounded) {
  constexpr std::uint64_t kInflated = 7'900'000;
  const struct {
    const char* name;
    QByteArray bytes;
    QSize decoded;  // 0 × 0: refused
    qint64 pixelsTried;
  } kCases[] = {
      {"zTXt chunks", TextBombPng(16, TextChunk::Compressed, 65, kInflated), {0, 0}, 0},
      {"iTXt chunks", TextBombPng(16, TextChunk::International, 65, kInflated), {0, 0}, 0},
      {"zTXt chunks of a picture too large", TextBombPng(1024, TextChunk::Compressed, 65, kInflated), {0, 0}, 0},
      {"zTXt chunks after the image", TextBombPng(16, TextChunk::Compressed, 65, kInflated, true), {16, 16}, 256},
      {"iTXt chunks after the image", TextBombPng(16, TextChunk::International, 65, kInflated, true), {16, 16}, 256},
      {"a few small text chunks", TextBombPng(16, TextChunk::Compressed, 3, 100'000), {16, 16}, 256},
      {"one zTXt chunk of 100 MB", TextBombPng(16, TextChunk::Compressed, 1, 100'000'000), {0, 0}, 0},
      {"an iCCP chunk without a profile's signature",
       BlackPngWith(16, PngChunk("iCCP", QByteArray("profile\0\0", 9) + ZlibZeros(3000)), {}), {16, 16}, 256},
      {"image data in chunks of a byte", BlackPngWith(512, {}, {}, 1), {512, 512}, 512 * 512},
      {"500 KB after the image's end", BlackPng(16) + QByteArray(500'000, 'x'), {16, 16}, 256},
      {"an animation of 6,000 frames", AnimatedPng(6000), {16, 16}, 256},
      {"JPEG segments of EXIF and colour profiles", JpegWithLargeSegments(), {8, 6}, 48},
      {"42,000 scans", ManyScanJpeg(42'000), {0, 0}, 512 * 512},
      {"42,000 scans, the last bad", ManyScanJpeg(42'000, true), {0, 0}, 512 * 512},
      {"a few scans", ManyScanJpeg(20), {512, 512}, 512 * 512},
  };
  for (const auto& c : kCases) {
    ASSERT_LE(c.bytes.size(), 512 * 1024) << c.name;
    const PeakMemory memory;
    ASSERT_TRUE(memory.Valid());
    const platform::BoundedPicture decoded =
        platform::DecodeBoundedPicture(c.bytes, {.maxBytes = 512 * 1024, .maxPixels = 512 * 512});
    EXPECT_EQ(decoded.picture.size(), c.decoded) << c.name;
    EXPECT_EQ(decoded.pixelsTried, c.pixelsTried) << c.name;
    EXPECT_TRUE(decoded.picture.textKeys().isEmpty()) << c.name;
    EXPECT_LT(memory.RiseKiB(), 8 * 1024) << c.name;
  }
}

}  // namespace
