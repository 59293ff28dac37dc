// Counts read from a frame never give more cards than a seat holds, nor reach past the frame.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "protocol/hand_messages.h"
#include "protocol/seat_cards.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/turn_messages.h"

namespace protocol {
namespace {

TEST(HostileCounts, EveryCardCountIsCutToWhatASeatHolds) {
  struct Case {
    const char* name;
    // Position of the count byte that the test overwrites in an otherwise full frame.
    std::size_t countAt;
    std::function<std::size_t(const CommandFrame&)> cardsRead;
  };
  const Case kCases[] = {
      {"hand start", 8, [](const CommandFrame& f) { return ReadHandStart(f).cards.size(); }},
      {"shown hand", 9, [](const CommandFrame& f) { return ReadShowHand(f).cards.size(); }},
      {"turn", 17, [](const CommandFrame& f) { return ReadTurn(f).playedCards.size(); }},
      {"play", 17, [](const CommandFrame& f) { return ReadPlayOrPass(f).cardIds.size(); }},
      {"settlement", 16, [](const CommandFrame& f) { return ReadSettlementPart(f).remainingCards.size(); }},
  };
  for (const Case& k : kCases) {
    // 38 is the bound itself and 39 the first count above it; 255 is the largest a byte can hold.
    for (int count : {38, 39, 63, 255}) {
      CommandFrame frame;
      // The fill has to come before the count, which it would otherwise overwrite.
      frame.setBytes(0, std::vector<std::uint8_t>(kFrameSize, 0xFF));
      frame.setU8(k.countAt, static_cast<std::uint8_t>(count));
      EXPECT_EQ(k.cardsRead(frame), kMaxSeatCards) << k.name << " with count " << count;
    }
  }
}

TEST(HostileCounts, CardsNeverReachPastTheFrame) {
  // The frame ends at byte 272, so from 240 there is room for (272 - 240) / 4 = 8 cards.
  EXPECT_EQ(ReadSeatCards(CommandFrame(), 240, 38).size(), 8u);
  EXPECT_EQ(ReadSeatCards(CommandFrame(), 272, 38).size(), 0u);
  // A start beyond the end must give none as well; 272 - 1000 in unsigned arithmetic would wrap to
  // a huge room.
  EXPECT_EQ(ReadSeatCards(CommandFrame(), 1000, 38).size(), 0u);
  CommandFrame frame;
  const std::vector<std::uint32_t> many(50, 0xAABBCCDD);
  EXPECT_EQ(WriteSeatCards(frame, 16, many), kMaxSeatCards) << "a writer holds to the same bound";
  // 16 + 4 * 38 = 168 is the first byte after the last card allowed, and it must stay untouched.
  EXPECT_EQ(frame.u32le(16 + 4 * 38), 0u);
  // Here the frame's end is the tighter bound: (272 - 260) / 4 = 3.
  EXPECT_EQ(WriteSeatCards(frame, 260, many), 3u);
}

}  // namespace
}  // namespace protocol
