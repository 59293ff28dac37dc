/*
 * Checks what ParseGifBlocks reports about the structure of a stream: canvas, frames, palettes,
 * loop count and the byte span of each image. Streams come from testgif::Write; where the builder
 * cannot write the wanted bytes, a test patches or cuts its output, often at offsets taken from a
 * first parse, and parses again. A refused stream shows as an empty list of frames.
 */
#include <gtest/gtest.h>

#include "controls/gif/gif_stream.h"
#include "controls/gif_builder.h"

namespace {

using testgif::Filled;
using testgif::Stream;

gif::ParsedGif Parse(const std::vector<std::uint8_t>& bytes) {
  return gif::ParseGifBlocks(bytes);
}

// Neither frame has a delay, so each starts at its image separator unless a test adds a control
// extension.
Stream TwoFrames() {
  Stream s;
  s.globalPalette = testgif::Colours(4);
  s.frames = {Filled(4, 4, 1), Filled(4, 4, 2)};
  return s;
}

TEST(GifParser, CanvasIsTheUnionOfTheFramesNotTheLogicalScreen) {
  Stream s;
  s.screenWidth = 100;
  s.screenHeight = 3;
  s.globalPalette = testgif::Colours(2);
  testgif::Frame f = Filled(10, 10, 1);
  f.left = f.top = 5;
  s.frames = {f};
  const gif::ParsedGif g = Parse(testgif::Write(s));
  ASSERT_EQ(g.frames.size(), 1u);
  EXPECT_EQ(g.canvasWidth, 15);
  EXPECT_EQ(g.canvasHeight, 15);
}

TEST(GifParser, SignatureIsComparedInAnyLetterCase) {
  struct Case {
    const char* signature;
    bool accepted;
  };
  for (const Case c : {Case{"GIF89a", true}, {"gif87a", true}, {"GIF87A", true}, {"GIF88a", false}}) {
    Stream s = TwoFrames();
    s.signature = c.signature;
    EXPECT_EQ(Parse(testgif::Write(s)).frames.size(), c.accepted ? 2u : 0u) << c.signature;
  }
  EXPECT_TRUE(Parse({'G', 'I', 'F', '8', '9'}).frames.empty());
}

TEST(GifParser, DisposalKeepsTwoBitsAndNeverRestoresBeforeTheFirstFrame) {
  struct Case {
    int first, second;
    int wantFirst, wantSecond;
  };
  // Only the two low bits count: 7 gives 3, 6 gives 2, 5 gives 1 and 4 gives 0. On the first frame
  // 3 becomes 0, as there is no earlier picture to restore.
  for (const Case c : {Case{3, 3, 0, 3}, {7, 7, 0, 3}, {4, 6, 0, 2}, {1, 5, 1, 1}}) {
    Stream s = TwoFrames();
    s.frames[0].delayCs = s.frames[1].delayCs = 0;
    s.frames[0].disposal = c.first;
    s.frames[1].disposal = c.second;
    const gif::ParsedGif g = Parse(testgif::Write(s));
    ASSERT_EQ(g.frames.size(), 2u);
    EXPECT_EQ(g.frames[0].disposal, c.wantFirst) << c.first;
    EXPECT_EQ(g.frames[1].disposal, c.wantSecond) << c.second;
  }
}

TEST(GifParser, DelaysTransparencyAndTheFramesStart) {
  Stream s = TwoFrames();
  s.frames[0].delayCs = 7;
  s.frames[0].transparentIndex = 3;
  const auto bytes = testgif::Write(s);
  const gif::ParsedGif g = Parse(bytes);
  ASSERT_EQ(g.frames.size(), 2u);
  EXPECT_EQ(g.frames[0].delay, 70);
  EXPECT_TRUE(g.frames[0].transparent);
  EXPECT_EQ(g.frames[0].transparentIndex, 3);
  EXPECT_EQ(bytes[g.frames[0].start], 0x21);  // the extension
  // The control extension takes 8 bytes, and the span begins after it, at the image separator. Its
  // last byte is the zero that closes the pixel data, as checked below for frame 2.
  EXPECT_EQ(g.spans[0].start, g.frames[0].start + 8);
  EXPECT_EQ(g.frames[1].delay, 0);
  EXPECT_FALSE(g.frames[1].transparent);
  EXPECT_EQ(g.frames[1].start, g.spans[1].start);  // no extension: the image separator
  EXPECT_EQ(bytes[g.spans[1].start + g.spans[1].length - 1], 0);
}

TEST(GifParser, TheLastOfTwoControlExtensionsWinsWhole) {
  Stream s = TwoFrames();
  s.frames[1].delayCs = 20;
  s.frames[1].disposal = 2;
  s.frames[1].transparentIndex = 1;
  auto bytes = testgif::Write(s);
  // A second extension without transparency right before frame 2's image.
  const gif::ParsedGif first = Parse(bytes);
  // Flags 0x04 mean disposal 1 without transparency, and delay 5 becomes 50. It goes in after
  // frame 2's own extension, so none of the earlier values may remain, not even the transparency.
  const std::vector<std::uint8_t> extension{0x21, 0xF9, 4, 0x04, 5, 0, 0, 0};
  bytes.insert(bytes.begin() + first.spans[1].start, extension.begin(), extension.end());
  const gif::ParsedGif g = Parse(bytes);
  ASSERT_EQ(g.frames.size(), 2u);
  EXPECT_EQ(g.frames[1].delay, 50);
  EXPECT_EQ(g.frames[1].disposal, 1);
  EXPECT_FALSE(g.frames[1].transparent);
  EXPECT_EQ(g.frames[1].start, first.spans[1].start);
}

TEST(GifParser, NetscapeLoops) {
  Stream s = TwoFrames();
  s.loops = 5;
  auto bytes = testgif::Write(s);
  EXPECT_EQ(Parse(bytes).loops, 5);

  auto lower = bytes;
  const std::string name = "netscape2.0";
  // The name starts after 13 header bytes, 4 colours of 3 bytes and the 3 bytes that open the
  // extension.
  std::copy(name.begin(), name.end(), lower.begin() + 13 + 12 + 3);
  EXPECT_EQ(Parse(lower).loops, 5);

  auto odd = bytes;
  odd[13 + 12 + 3 + 11] = 4;  // a sub-block of 4 bytes: skipped whole
  // The added byte comes right after the 3 already there, so the length of 4 is true and the
  // terminator still follows.
  odd.insert(odd.begin() + 13 + 12 + 3 + 11 + 4, 9);
  const gif::ParsedGif g = Parse(odd);
  EXPECT_EQ(g.loops, 0);
  EXPECT_EQ(g.frames.size(), 2u);
}

TEST(GifParser, LocalTablesTakeSlotsInStreamOrder) {
  Stream s = TwoFrames();
  s.frames.push_back(Filled(2, 2, 0));
  s.frames[0].localPalette = testgif::Colours(2);
  s.frames[2].localPalette = {0x123456, 0xABCDEF};
  const gif::ParsedGif g = Parse(testgif::Write(s));
  ASSERT_EQ(g.frames.size(), 3u);
  // Slot 0 is the global table and local tables count from 1, so the second frame, which has none,
  // uses 0.
  EXPECT_EQ(g.frames[0].paletteSlot, 1);
  EXPECT_EQ(g.frames[1].paletteSlot, 0);
  EXPECT_EQ(g.frames[2].paletteSlot, 2);
  EXPECT_EQ(g.palettes[2].count, 2);
  EXPECT_EQ(g.palettes[2].colors[1], 0xABCDEFu);
  EXPECT_EQ(g.palettes[0].count, 4);
}

TEST(GifParser, AnImageWithoutAnyColourTableFailsTheWholeStream) {
  Stream s = TwoFrames();
  s.globalPalette.clear();
  s.frames[0].localPalette = testgif::Colours(2);
  EXPECT_TRUE(Parse(testgif::Write(s)).frames.empty());
}

TEST(GifParser, TruncatedStreamsKeepTheFramesCompletedBefore) {
  const auto whole = testgif::Write(TwoFrames());
  const gif::ParsedGif g = Parse(whole);
  const int secondStart = g.spans[1].start;
  struct Case {
    int length;
    std::size_t frames;
  };
  // An image descriptor takes 10 bytes: 5 cut it short and drop the frame, while 12 also reach the
  // code size and the first length byte, which is enough to keep it. Length 20 ends inside the
  // global table.
  for (const Case c :
       {Case{secondStart + 5, 1}, {secondStart + 12, 2}, {int(whole.size()) - 1, 2}, {20, 0}}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + c.length);
    const gif::ParsedGif p = Parse(cut);
    EXPECT_EQ(p.frames.size(), c.frames) << c.length;
    for (const auto& span : p.spans) EXPECT_LE(span.start + span.length, c.length);
  }
}

TEST(GifParser, AnEmptyApplicationBlockEndsTheWalk) {
  auto bytes = testgif::Write(TwoFrames());
  const gif::ParsedGif g = Parse(bytes);
  // An application block whose first size is 0 in place of 11. Frame 1 before it is kept and frame
  // 2 after it is not reached.
  const std::vector<std::uint8_t> empty{0x21, 0xFF, 0, 0};
  bytes.insert(bytes.begin() + g.spans[1].start, empty.begin(), empty.end());
  EXPECT_EQ(Parse(bytes).frames.size(), 1u);
}

TEST(GifParser, AtMost32767FramesAreAccepted) {
  Stream s;
  s.globalPalette = testgif::Colours(2);
  s.frames.assign(gif::kMaxFrames + 3, Filled(1, 1, 1));
  // Frames past the limit are dropped; the stream itself is not refused.
  EXPECT_EQ(Parse(testgif::Write(s)).frames.size(), std::size_t(gif::kMaxFrames));
}

}  // namespace
