/*
 * Checks which byte strings CheckBmpFrame takes as a whole BMP frame and what size it reports. The
 * main test starts each case from a good synthetic frame and changes one thing, so a refusal
 * points at that change. Palette frames are built by hand, and a last test covers the synthetic
 * frames themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/video/frame/bmp_frame.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Overwrites four bytes in place, lowest first, as BMP headers store numbers; the vector must
// already reach at + 4.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

Bytes Frame() { return platform::SyntheticFrame(7, 5, 0); }  // a row of 21 bytes padded to 24

struct Case {
  const char* name;
  std::function<void(Bytes&)> change;
  bool whole;
};

TEST(BmpFrameCheck, AcceptsWholeFramesAndRejectsEveryBrokenOne) {
  // Offsets into the headers: 2 is the file size, 10 the start of the pixels, 14 the info header's
  // size, 18 the width, 22 the height, 26 the planes, 28 the bits a pixel and 30 the compression.
  const Case kCases[] = {
      {"the synthetic frame", [](Bytes&) {}, true},
      {"stored top down", [](Bytes& b) { Put32(b, 22, static_cast<std::uint32_t>(-5)); }, true},
      {"empty", [](Bytes& b) { b.clear(); }, false},
      {"headers only", [](Bytes& b) { b.resize(54); }, false},
      {"one byte short, header unchanged", [](Bytes& b) { b.pop_back(); }, false},
      {"one byte short, header agreeing",
       [](Bytes& b) {
         // The byte goes first so that the header gets the new size. The two then agree, and only
         // the last row, now 23 bytes instead of 24, gives the frame away.
         b.pop_back();
         Put32(b, 2, static_cast<std::uint32_t>(b.size()));
       },
       false},
      {"a byte more than the header says", [](Bytes& b) { b.push_back(0); }, false},
      {"header claims more bytes", [](Bytes& b) { Put32(b, 2, static_cast<std::uint32_t>(b.size() + 100)); }, false},
      {"not BM", [](Bytes& b) { b[1] = 'A'; }, false},
      {"zero width", [](Bytes& b) { Put32(b, 18, 0); }, false},
      {"negative width", [](Bytes& b) { Put32(b, 18, static_cast<std::uint32_t>(-7)); }, false},
      {"huge width", [](Bytes& b) { Put32(b, 18, 0x7FFFFFFF); }, false},
      {"huge height", [](Bytes& b) { Put32(b, 22, 0x80000000u); }, false},
      {"rows beyond the bytes", [](Bytes& b) { Put32(b, 22, 6); }, false},
      {"pixels start past the end", [](Bytes& b) { Put32(b, 10, 0xFFFFFFF0u); }, false},
      {"pixels start inside the headers", [](Bytes& b) { Put32(b, 10, 20); }, false},
      {"short info header", [](Bytes& b) { Put32(b, 14, 12); }, false},
      {"two planes", [](Bytes& b) { b[26] = 2; }, false},
      {"unknown depth", [](Bytes& b) { b[28] = 23; }, false},
      {"run-length coded", [](Bytes& b) { Put32(b, 30, 1); }, false},
      {"bit fields on 24 bits", [](Bytes& b) { Put32(b, 30, 3); }, false},
  };
  for (const Case& c : kCases) {
    Bytes bytes = Frame();
    c.change(bytes);
    const auto size = platform::CheckBmpFrame(bytes);
    EXPECT_EQ(size.has_value(), c.whole) << c.name;
    if (size && c.whole) {
      EXPECT_EQ(size->width, 7) << c.name;
      // A height stored as -5 only means top-down rows; the size reported is still 5.
      EXPECT_EQ(size->height, 5) << c.name;
    }
  }
}

TEST(BmpFrameCheck, PaletteFramesNeedTheirColourTable) {
  // 8 bits a pixel, 4 × 2, a table of 2 colours: 14 + 40 + 8 bytes of headers, rows of 4 bytes.
  Bytes b(14 + 40 + 8 + 8, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, 62);
  Put32(b, 14, 40);
  Put32(b, 18, 4);
  Put32(b, 22, 2);
  // Planes and depth are two-byte fields; their high bytes, like the compression, stay 0 from the
  // vector's fill.
  b[26] = 1;
  b[28] = 8;
  Put32(b, 46, 2);
  EXPECT_TRUE(platform::CheckBmpFrame(b));
  // 0 colours means all that the depth allows: 256 entries of 4 bytes would end at 54 + 1024 =
  // 1078, far past the pixels at 62.
  Put32(b, 46, 0);  // a full table of 256 colours would not fit before the pixels
  EXPECT_FALSE(platform::CheckBmpFrame(b));
  Put32(b, 46, 300);  // more colours than 8 bits address
  EXPECT_FALSE(platform::CheckBmpFrame(b));
}

TEST(BmpFrameCheck, SyntheticFramesDifferFromOneToTheNext) {
  EXPECT_NE(platform::SyntheticFrame(160, 120, 0), platform::SyntheticFrame(160, 120, 1));
  EXPECT_TRUE(platform::CheckBmpFrame(platform::SyntheticFrame(160, 120, 3)));
}

}  // namespace
