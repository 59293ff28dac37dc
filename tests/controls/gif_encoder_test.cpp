/*
 * Checks the GIF encoder in two ways: tiny frames against the exact bytes expected, and larger
 * data by reading it back. A whole file is read by Qt as well as by the project's own decoder, so
 * an error that encoder and decoder share would still show.
 */
#include <gtest/gtest.h>

#include "controls/gif/animation.h"
#include "controls/gif/frame_encoder.h"
#include "controls/gif/lzw_decoder.h"
#include "controls/gif_builder.h"
#include "controls/gif_qt_reference.h"

namespace {

gif::Palette Grey(int count) {
  gif::Palette p;
  p.count = count;
  for (int i = 0; i < count; ++i) p.colors[i] = std::uint32_t(i) * 0x010101;
  return p;
}

std::vector<std::uint8_t> Tail(const std::vector<std::uint8_t>& v, std::size_t from) {
  return {v.begin() + std::ptrdiff_t(from), v.end()};
}

TEST(GifEncoder, OneOpaquePixel) {
  const std::uint8_t pixel = 5;
  const auto out = gif::EncodeFrameAsGif({&pixel, 1, 1, 1}, Grey(8), false, 0);
  // 13 bytes of header, 256 x 3 of colour table and 18 of image and trailer. The table has its
  // full size although Grey(8) fills only 8 entries.
  ASSERT_EQ(out.size(), 799u);
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 13),
            (std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x87, 0, 0}));
  // The four data bytes hold three 9-bit codes, lowest bit first: clear 256, pixel 5 and end 257.
  EXPECT_EQ(Tail(out, 781), (std::vector<std::uint8_t>{0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 8, 4, 0x00, 0x0B,
                                                       0x04, 0x04, 0x00, 0x3B}));
}

TEST(GifEncoder, ATransparentFrameGetsItsExtensionAndASmallPaletteIsPaddedWithZeros) {
  const std::uint8_t pixel = 2;
  const auto out = gif::EncodeFrameAsGif({&pixel, 1, 1, 1}, Grey(4), true, 2);
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 781, out.begin() + 790),
            (std::vector<std::uint8_t>{0x21, 0xF9, 0x04, 0x01, 0, 0, 2, 0, 0x2C}));
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 13 + 9, out.begin() + 13 + 12),
            (std::vector<std::uint8_t>{3, 3, 3}));
  EXPECT_TRUE(std::all_of(out.begin() + 13 + 12, out.begin() + 781, [](auto b) { return b == 0; }));
}

// Enough varied pixels that the table fills up, widens to 12 bits and is cleared again.
TEST(GifEncoder, OutputReadsBackThroughQtAndOurDecoder) {
  const int width = 300, height = 200;
  std::vector<std::uint8_t> pixels(std::size_t(width + 7) * height);
  std::uint32_t x = 12345;
  for (auto& p : pixels) {
    x = x * 1103515245u + 12345u;
    // Takes upper bits, because the low bits of such a generator repeat after a short period.
    p = static_cast<std::uint8_t>((x >> 16) % 256);
  }
  // A frame inside a wider buffer is encoded from its own top-left pixel.
  const gif::FrameArea area{pixels.data() + 7, width + 7, width, height};
  gif::Palette palette;
  palette.count = 256;
  for (int i = 0; i < 256; ++i)
    palette.colors[i] = std::uint32_t(i) << 16 | std::uint32_t(255 - i) << 8 | (i * 7 % 256);
  const auto out = gif::EncodeFrameAsGif(area, palette, false, 0);

  const std::vector<QImage> theirs = ReadWithQt(out);
  ASSERT_EQ(theirs.size(), 1u);
  gif::Animation a;
  ASSERT_TRUE(a.Load(out, true));
  a.Show(1);
  std::string why;
  EXPECT_TRUE(SamePicture(ShownImage(a), theirs[0], why)) << why;
  // Checks the decoded indexes themselves, row by row, because the source rows lie 307 bytes
  // apart.
  for (int y = 0; y < height; ++y) {
    ASSERT_TRUE(std::equal(a.Pixels(1).Row(y), a.Pixels(1).Row(y) + width, area.Row(y))) << "row " << y;
  }
}

TEST(GifEncoder, TheCodeWidthGrowsOnlyAfterCode512IsAssigned) {
  // 256 distinct pixels then repeats: the codes come out in a known order.
  std::vector<std::uint8_t> pixels(600);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 256);
  // In the first 256 pixels no pair repeats, so each pair takes a new code: 0,1 gets 258 and
  // 254,255 gets 512. The width thus changes inside this run, and a decoder that changed at
  // another code would misread what follows.
  const auto data = gif::EncodeLzwSubBlocks({pixels.data(), 600, 600, 1});
  std::vector<std::uint8_t> decoded(600);
  ASSERT_TRUE(gif::DecodeLzw(data, 8, 600, 1, false, decoded));
  EXPECT_EQ(decoded, pixels);
}

}  // namespace
