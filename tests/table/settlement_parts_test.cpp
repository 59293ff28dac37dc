/*
 * Drives a collector of settlement parts through one hand, which is complete once five different
 * single-bit seats are held. CompletesWith is asked before Collect for the same part, because it
 * answers for a part still to come and both must agree. Order counts too, since a repeated seat
 * moves to the end, so the held parts are compared as a list of seat bits.
 */
#include "table/settlement/settlement_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace table {
namespace {

protocol::SettlementPart Part(std::uint8_t seatBit, std::uint8_t fanCount = 0) {
  return {.seatBit = seatBit, .fanCount = fanCount};
}

std::vector<int> SeatsInOrder(const SettlementParts& parts) {
  std::vector<int> seats;
  for (const auto& part : parts.Parts()) seats.push_back(part.seatBit);
  return seats;
}

TEST(SettlementParts, FiveSeatsCompleteTheHandInArrivalOrder) {
  SettlementParts parts;
  for (const std::uint8_t seat : {8, 1, 16, 2}) {
    EXPECT_FALSE(parts.CompletesWith(Part(seat)));
    EXPECT_FALSE(parts.Collect(Part(seat)));
  }
  EXPECT_TRUE(parts.CompletesWith(Part(4)));
  EXPECT_TRUE(parts.Collect(Part(4)));
  EXPECT_EQ(SeatsInOrder(parts), (std::vector<int>{8, 1, 16, 2, 4}));
}

TEST(SettlementParts, ARepeatedSeatReplacesItsPartAndMovesToTheEnd) {
  SettlementParts parts;
  for (const std::uint8_t seat : {1, 2, 4, 8}) parts.Collect(Part(seat));
  EXPECT_FALSE(parts.CompletesWith(Part(2, 7))) << "a repeat does not complete the hand";
  EXPECT_FALSE(parts.Collect(Part(2, 7)));
  EXPECT_EQ(SeatsInOrder(parts), (std::vector<int>{1, 4, 8, 2}));
  EXPECT_EQ(parts.Parts().back().fanCount, 7);
  EXPECT_TRUE(parts.Collect(Part(16)));
}

TEST(SettlementParts, APartNamingNoSingleSeatIsNeverCollected) {
  SettlementParts parts;
  for (const std::uint8_t seat : {1, 2, 4, 8}) parts.Collect(Part(seat));
  // 0 has no bit, 3 and 24 have two, and 32 and 0xE0 have none among the five seats, so none may
  // fill the place of the missing seat 16.
  for (const std::uint8_t seat : {0, 3, 32, 0xE0, 24}) {
    EXPECT_FALSE(parts.CompletesWith(Part(seat))) << int(seat);
    EXPECT_FALSE(parts.Collect(Part(seat))) << int(seat);
  }
  EXPECT_EQ(parts.Count(), 4);
  EXPECT_TRUE(parts.Collect(Part(16 | 0x20))) << "bits above the five seats are masked off";
}

TEST(SettlementParts, ClearingStartsTheNextHandAfresh) {
  SettlementParts parts;
  for (const std::uint8_t seat : {1, 2, 4}) parts.Collect(Part(seat));
  parts.Clear();
  // Had 1, 2 and 4 survived Clear, seats 8 and 16 would complete the hand too early.
  for (const std::uint8_t seat : {8, 16, 1, 2}) EXPECT_FALSE(parts.Collect(Part(seat)));
  EXPECT_TRUE(parts.Collect(Part(4)));
}

}  // namespace
}  // namespace table
