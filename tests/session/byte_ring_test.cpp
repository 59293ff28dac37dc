/*
 * Exercises a fixed-size byte ring and the two functions that pick and take whole command frames
 * out of it. The small rings of 8 bytes make the wrap easy to reach by hand; the frame tests fill
 * a NetRing with marked frames and check which offset is chosen and what stays behind.
 */
#include "session/byte_ring.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "session/frame_picker.h"

namespace session {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Peek leaves the bytes in place, so a test can look at the contents between steps without
// changing them.
Bytes Waiting(const auto& ring) {
  Bytes out(ring.Size());
  ring.Peek(0, out);
  return out;
}

// Equal read and write indices mean an empty ring, so one slot has to stay free to tell a full
// ring from an empty one.
TEST(ByteRing, HoldsOneByteLessThanItsCapacity) {
  ByteRing<8> ring;
  for (std::uint8_t b = 0; b < 7; ++b) ASSERT_TRUE(ring.Push(b));
  EXPECT_EQ(ring.Size(), 7u);
  EXPECT_FALSE(ring.Push(99));
  EXPECT_EQ(Waiting(ring), (Bytes{0, 1, 2, 3, 4, 5, 6}));
}

TEST(ByteRing, AppendTakesAllOrNothing) {
  ByteRing<8> ring;
  ASSERT_TRUE(ring.Append(Bytes{1, 2, 3, 4, 5}));
  // Two bytes are free and three are offered: the refusal must not store the first two.
  EXPECT_FALSE(ring.Append(Bytes{6, 7, 8}));
  EXPECT_EQ(Waiting(ring), (Bytes{1, 2, 3, 4, 5}));
  EXPECT_TRUE(ring.Append(Bytes{6, 7}));
  EXPECT_EQ(ring.Free(), 0u);
}

TEST(ByteRing, KeepsOrderAcrossTheWrap) {
  ByteRing<8> ring;
  ring.Append(Bytes{1, 2, 3, 4, 5, 6});
  ring.Drop(5);
  // The write index stands at 6, so 7 and 8 go to slots 6 and 7 and the rest to slots 0 to 2,
  // which leaves it at 3.
  ASSERT_TRUE(ring.Append(Bytes{7, 8, 9, 10, 11}));  // runs over the end of the array
  EXPECT_EQ(ring.ReadIndex(), 5u);
  EXPECT_EQ(ring.WriteIndex(), 3u);
  EXPECT_EQ(Waiting(ring), (Bytes{6, 7, 8, 9, 10, 11}));

  std::array<std::uint8_t, 3> part{};
  EXPECT_TRUE(ring.Peek(3, part));
  EXPECT_EQ(Bytes(part.begin(), part.end()), (Bytes{9, 10, 11}));
  // Offset 4 plus 3 bytes needs 7, but only 6 are waiting.
  EXPECT_FALSE(ring.Peek(4, part));
}

TEST(ByteRing, EraseMovesTheEarlierBytesUpAcrossTheWrap) {
  ByteRing<8> ring;
  ring.Append(Bytes{0, 0, 0, 0, 0, 0});
  ring.Drop(6);
  ring.Append(Bytes{1, 2, 3, 4, 5, 6});
  // Both indices were at 6, so the bytes 1 to 6 lie in slots 6, 7, 0, 1, 2 and 3, and the erased
  // 3, 4 and 5 start right after the wrap.
  ASSERT_TRUE(ring.Erase(2, 3));
  EXPECT_EQ(Waiting(ring), (Bytes{1, 2, 6}));
  EXPECT_FALSE(ring.Erase(2, 2));
  EXPECT_EQ(Waiting(ring), (Bytes{1, 2, 6}));
}

TEST(ByteRing, ResetZeroesTheIndicesOnly) {
  ByteRing<8> ring;
  ring.Append(Bytes{1, 2, 3});
  // Moves the read index off 0, so that the reset has both indices to clear.
  ring.Drop(1);
  ring.Reset();
  EXPECT_TRUE(ring.Empty());
  EXPECT_EQ(ring.ReadIndex(), 0u);
  EXPECT_EQ(ring.WriteIndex(), 0u);
}

Bytes FrameBytes(std::uint8_t code, std::uint8_t marker) {
  Bytes bytes(protocol::kFrameSize);
  bytes[3] = code;
  bytes[100] = marker;
  return bytes;
}

// Byte 100 numbers the frames from 0 in ring order, so frames with equal codes can be told apart.
// The extra zero bytes form a tail after the last whole frame.
NetRing RingOf(std::initializer_list<std::uint8_t> codes, std::size_t extraBytes = 0) {
  NetRing ring;
  std::uint8_t marker = 0;
  for (std::uint8_t code : codes) ring.Append(FrameBytes(code, marker++));
  ring.Append(Bytes(extraBytes, 0));
  return ring;
}

TEST(PickFrame, ChoosesTheFrameTheReceiveStepMayDispatch) {
  constexpr std::size_t F = protocol::kFrameSize;
  struct Case {
    const char* name;
    NetRing ring;
    bool deferLeave;
    std::optional<std::size_t> want;
  };
  const Case kCases[] = {
      {"empty ring", RingOf({}), false, std::nullopt},
      {"271 bytes are no frame", RingOf({}, 271), false, std::nullopt},
      {"the head frame", RingOf({6, 9}), false, 0},
      {"a 21 without deferLeave", RingOf({21, 9}), false, 0},
      {"a deferred 21 alone", RingOf({21}), true, std::nullopt},
      {"a deferred 21 blocks other codes", RingOf({21, 20, 6}), true, std::nullopt},
      {"a settlement part passes a deferred 21", RingOf({21, 20, 9, 9}), true, 2 * F},
      {"an incomplete 9 does not pass", RingOf({21}, F - 1), true, std::nullopt},
      {"deferLeave alone holds nothing back", RingOf({20, 21}), true, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(PickFrame(c.ring, c.deferLeave), c.want) << c.name;
}

TEST(PickFrame, TakingAFrameBehindTheHeadKeepsTheOthersInOrder) {
  NetRing ring = RingOf({21, 20, 9, 23});
  protocol::CommandFrame frame;
  TakeFrame(ring, 2 * protocol::kFrameSize, frame);
  EXPECT_EQ(frame.u8(3), 9);
  EXPECT_EQ(frame.u8(100), 2);
  ASSERT_EQ(ring.Size(), 3 * protocol::kFrameSize);
  // Frames must go on starting at multiples of the frame size after one is taken from the middle.
  EXPECT_EQ(ring.ReadIndex() % protocol::kFrameSize, 0u);
  std::vector<std::pair<int, int>> left;
  for (std::size_t at = 0; at < ring.Size(); at += protocol::kFrameSize)
    left.emplace_back(ring.At(at + 3), ring.At(at + 100));
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{21, 0}, {20, 1}, {23, 3}}));
}

}  // namespace
}  // namespace session
