/*
 * Loads GIF bytes into a gif::Animation and checks the picture each frame gives. A test describes
 * a stream as data, testgif::Write turns it into bytes, Loaded decodes them, and Show(n), counted
 * from 1, picks the picture that At or ShownImage then reads. Expected pixels come from Qt's
 * reader or from small one-colour frames whose result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "controls/gif/animation.h"
#include "controls/gif_builder.h"
#include "controls/gif_qt_reference.h"

namespace {

using testgif::Filled;
using testgif::Frame;
using testgif::Stream;

// An xorshift generator, so the same seed gives the same pixels in each run. Its state must not be
// zero, or each value would be zero; the large constant prevents that for the small seeds used
// here. colours must be from 1 to 256 for the indexes to fit a byte.
std::vector<std::uint8_t> Noise(int n, int colours, int seed) {
  std::vector<std::uint8_t> v(n);
  std::uint32_t x = 2463534242u + seed;
  for (auto& p : v) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    p = static_cast<std::uint8_t>(x % colours);
  }
  return v;
}

Frame NoiseFrame(int left, int top, int width, int height, int colours, int seed) {
  Frame f = Filled(width, height, 0);
  f.left = left;
  f.top = top;
  f.pixels = Noise(width * height, colours, seed);
  // The delay gives the frame a control extension, without which Write would drop any disposal or
  // transparent index set later.
  f.delayCs = 5;
  return f;
}

gif::Animation Loaded(const std::vector<std::uint8_t>& bytes) {
  gif::Animation a;
  EXPECT_TRUE(a.Load(bytes, true));
  return a;
}

std::uint32_t At(const gif::Animation& a, int x, int y) {
  // Coordinates are on the canvas; a pixel outside the picture on show reads 0, as ShownImage
  // starts out transparent.
  return ShownImage(a).pixel(x, y);
}

constexpr std::uint32_t kOpaque = 0xFF000000;

// Every frame composed by us matches Qt's reader where both follow the same rules: frames inside
// the logical screen, disposal 0 to 3.
TEST(GifAnimation, ComposedFramesMatchQtsReader) {
  struct Case {
    const char* name;
    Stream stream;
  };
  std::vector<Case> cases;
  {
    Stream s;
    s.globalPalette = testgif::Colours(16);
    s.frames = {NoiseFrame(0, 0, 24, 20, 16, 1), NoiseFrame(3, 4, 10, 8, 16, 2),
                NoiseFrame(10, 2, 14, 17, 16, 3)};
    s.frames[1].transparentIndex = 4;
    s.frames[1].disposal = 3;
    s.frames[2].disposal = 1;
    cases.push_back({"global palette, restore to previous", s});
  }
  {
    Stream s;
    s.globalPalette = testgif::Colours(4);
    s.frames = {NoiseFrame(0, 0, 30, 30, 4, 4), NoiseFrame(5, 5, 20, 13, 64, 5),
                NoiseFrame(0, 10, 30, 9, 4, 6)};
    s.frames[0].transparentIndex = 2;
    s.frames[1].localPalette = testgif::Colours(64);
    s.frames[1].interlaced = true;
    s.frames[1].transparentIndex = 7;
    s.frames[1].disposal = 2;
    s.frames[2].interlaced = true;
    cases.push_back({"local palette, interlace, restore to background", s});
  }
  for (const Case& c : cases) {
    const auto bytes = testgif::Write(c.stream);
    gif::Animation a = Loaded(bytes);
    const std::vector<QImage> theirs = ReadWithQt(bytes);
    // Fatal, because theirs[n - 1] below would run past the end if Qt had read fewer frames.
    ASSERT_EQ(int(theirs.size()), a.FrameCount()) << c.name;
    for (int n = 1; n <= a.FrameCount(); ++n) {
      a.Show(n);
      std::string why;
      EXPECT_TRUE(SamePicture(ShownImage(a), theirs[n - 1], why)) << c.name << ", frame " << n << ": " << why;
    }
  }
}

TEST(GifAnimation, DisposalClearsOrRestoresWhatTheFrameCovered) {
  Stream s;
  s.globalPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  s.frames = {Filled(4, 4, 1), Filled(2, 2, 2), Filled(2, 2, 3), Filled(1, 1, 1)};
  s.frames[1].left = 2;
  s.frames[2].left = 0;
  for (Frame& f : s.frames) f.delayCs = 1;
  s.frames[1].disposal = 2;
  s.frames[2].disposal = 3;
  s.frames[3].left = 3;
  s.frames[3].top = 3;
  gif::Animation a = Loaded(testgif::Write(s));
  a.Show(1);
  a.Show(2);
  EXPECT_EQ(At(a, 2, 0), kOpaque | 0x00FF00);
  // Leaving frame 2 clears its green square at columns 2 and 3, then blue covers columns 0 and 1.
  // Frame 3's disposal 3 takes the blue away again before frame 4.
  a.Show(3);
  EXPECT_EQ(At(a, 2, 0), 0u) << "disposal 2 leaves the area transparent";
  EXPECT_EQ(At(a, 0, 0), kOpaque | 0x0000FF);
  a.Show(4);
  EXPECT_EQ(At(a, 0, 0), kOpaque | 0xFF0000) << "disposal 3 restores the first frame";
  EXPECT_EQ(At(a, 1, 1), kOpaque | 0xFF0000);
  a.Show(1);
  EXPECT_EQ(At(a, 2, 0), kOpaque | 0xFF0000) << "frame 1 starts afresh";
}

TEST(GifAnimation, WithoutAMaskWhatNoFrameCoversStaysBlack) {
  Stream s;
  s.globalPalette = {0x000000, 0xFF0000, 0x00FF00};
  s.frames = {Filled(2, 2, 1), Filled(2, 2, 2)};
  s.frames[1].left = 2;
  // Neither frame has a delay, so the stream carries no control extension and no transparency. The
  // canvas is 4 x 2 and frame 1 fills only its left half.
  gif::Animation a = Loaded(testgif::Write(s));
  a.Show(1);
  EXPECT_EQ(At(a, 3, 1), kOpaque);
  a.Show(2);
  EXPECT_EQ(At(a, 0, 0), kOpaque | 0xFF0000);
  EXPECT_EQ(At(a, 3, 1), kOpaque | 0x00FF00);
}

TEST(GifAnimation, FramesThatAreAllClearedAreDrawnAloneWithTheirOwnColours) {
  Stream s;
  s.globalPalette = {0x112233, 0x445566};
  s.frames = {Filled(3, 3, 0), Filled(3, 3, 0)};
  for (Frame& f : s.frames) {
    f.delayCs = 1;
    f.disposal = 2;
  }
  s.frames[0].transparentIndex = 0;
  s.frames[1].left = 1;
  gif::Animation a = Loaded(testgif::Write(s));
  a.Show(1);
  EXPECT_EQ(a.Shown().argb[0], 0u);
  // The opaque frame after a transparent one of the same palette keeps its true colour.
  a.Show(2);
  EXPECT_EQ(a.Shown().left, 1);
  EXPECT_EQ(a.Shown().argb[0], kOpaque | 0x112233);
}

TEST(GifAnimation, FramesHoldRawIndexesWhateverThePaletteSays) {
  Stream s;
  s.globalPalette = testgif::Colours(4);
  // Index 200 lies beyond the 4 colours, yet the builder can write it because its codes cover the
  // whole 8-bit range.
  s.frames = {Filled(2, 1, 200), Filled(3, 2, 3)};
  s.frames[1].delayCs = 0;
  s.frames[1].transparentIndex = 3;
  gif::Animation a = Loaded(testgif::Write(s));
  EXPECT_EQ(a.Pixels(1).Row(0)[1], 200);
  EXPECT_EQ(a.Pixels(2).Row(1)[2], 3) << "a transparent pixel keeps its index";
}

TEST(GifAnimation, StreamsOverTheLimitsOrBrokenLoadNothing) {
  struct Case {
    const char* name;
    Stream stream;
  };
  Stream huge;
  huge.globalPalette = testgif::Colours(2);
  huge.frames = {Filled(2, 2, 1)};
  // The screen size is left to the union of the frames, so this declares a canvas of 60002 x 2.
  huge.frames[0].left = 60000;
  Stream wide = huge;
  wide.frames = {Filled(8000, 1, 1), Filled(1, 8000, 1)};  // 64 M pixels of canvas
  Stream empty = huge;
  empty.frames = {Filled(0, 0, 1)};
  for (const Case& c : {Case{"a huge declared canvas", huge},
                        {"a canvas over its pixel limit", wide},
                        {"an empty canvas", empty}}) {
    gif::Animation a;
    EXPECT_FALSE(a.Load(testgif::Write(c.stream), true)) << c.name;
    EXPECT_EQ(a.FrameCount(), 0) << c.name;
  }
}

TEST(GifAnimation, AFrameWithoutPixelsChangesNothing) {
  Stream s;
  s.globalPalette = {0x000000, 0xFF0000, 0x00FF00};
  s.frames = {Filled(2, 2, 1), Filled(0, 2, 1), Filled(1, 1, 2)};
  for (Frame& f : s.frames) f.delayCs = 1;
  s.frames[1].disposal = 3;
  s.frames[2].disposal = 2;
  gif::Animation a = Loaded(testgif::Write(s));
  // Goes through the frames in order, then skips the empty one and at last steps back to it. Pixel
  // 1,1 lies outside frame 3, so frame 1's red must survive.
  for (int n : {1, 2, 3, 1, 3, 2}) a.Show(n);
  EXPECT_EQ(At(a, 1, 1), kOpaque | 0xFF0000);
}

TEST(GifAnimation, ATruncatedFrameShowsWhatItsDataReached) {
  Stream s;
  s.globalPalette = {0x000000, 0xFFFFFF};
  s.frames = {Filled(20, 20, 1)};
  auto bytes = testgif::Write(s);
  // The 400 pixels with two clear codes and an end code take 403 x 9 bits, 454 bytes. The cut
  // removes the trailer, the terminator and 198 of these; the 256 left hold a clear code and 226
  // pixels, rows 0 to 10 and 6 pixels of row 11.
  bytes.resize(bytes.size() - 200);
  gif::Animation a = Loaded(bytes);
  a.Show(1);
  EXPECT_EQ(At(a, 0, 0), kOpaque | 0xFFFFFF);
  EXPECT_EQ(At(a, 19, 19), kOpaque) << "pixels past the cut are index 0";
}

TEST(GifAnimation, AProgressiveLoadDecodesTheFirstFrameOnly) {
  Stream s;
  s.globalPalette = {0x000000, 0xFF0000};
  s.frames = {Filled(2, 2, 1), Filled(2, 2, 1)};
  const auto bytes = testgif::Write(s);
  gif::Animation a;
  ASSERT_TRUE(a.Load(bytes, false));
  EXPECT_TRUE(a.BuildPending());
  a.BuildRemaining(bytes);
  EXPECT_FALSE(a.BuildPending());
  EXPECT_EQ(a.Pixels(2).Row(1)[1], 1);
}

TEST(GifAnimation, MirroringFlipsFramesAndPlacesAndTwiceRestoresThem) {
  Stream s;
  s.globalPalette = testgif::Colours(8);
  s.frames = {NoiseFrame(0, 0, 10, 6, 8, 1), NoiseFrame(1, 2, 4, 3, 8, 2)};
  gif::Animation a = Loaded(testgif::Write(s));
  a.Show(2);
  const QImage before = ShownImage(a);
  a.Mirror(1);
  EXPECT_EQ(a.Frame(2).left, 10 - (1 + 4));
  EXPECT_EQ(ShownImage(a), before.mirrored(true, false));
  // The mode counts from the unmirrored picture, not the current one: 1 flips left to right, 3
  // flips both ways and 0 undoes both. Frame 2 moves from left 1 to 10 - 5 = 5 and from top 2 to 6
  // - 5 = 1.
  a.Mirror(3);
  EXPECT_EQ(a.Frame(2).top, 6 - (2 + 3));
  EXPECT_EQ(ShownImage(a), before.mirrored(true, true));
  a.Mirror(0);
  EXPECT_EQ(a.Frame(2).left, 1);
  EXPECT_EQ(a.Frame(2).top, 2);
  EXPECT_EQ(ShownImage(a), before);
}

}  // namespace
