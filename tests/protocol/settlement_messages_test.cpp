/*
 * Checks the byte layout of the settlement frame from both sides. The first case builds a frame
 * from a filled part, looks at chosen offsets by hand, then reads the frame back and builds it
 * again. The hand-checked offsets matter because a writer and a reader sharing the same wrong
 * offset would still agree with each other.
 */
#include "protocol/settlement_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace protocol {
namespace {

TEST(SettlementPart, WriterPutsEveryFieldAtItsBytesAndTheReaderTakesThemBack) {
  const SettlementPart part{.seatBit = 8,
                            .roomBase = 100,
                            .moneyWord = 1,
                            .remainingCards = {0x01000F01, 0x02000308},
                            .total = 400,
                            .outcome = kSeatWon,
                            .finalAmount = 0x1'0000'0001,
                            .bonusCounts = {0x21, 0, 0, 0, 0, 0xF0},
                            .levelNumber = 12,
                            .fanCount = 2,
                            .seatMark = 1,
                            .partTextGbk = "ok",
                            .subtotalSign = kSeatLost,
                            .subtotal = 300};
  const CommandFrame frame = MakeSettlementFrame(part);
  EXPECT_EQ(frame.u8(3), 9);
  EXPECT_EQ(frame.u8(6), 8);
  EXPECT_EQ(frame.u32be(8), 100u) << "the room base is most significant byte first";
  EXPECT_EQ(frame.u8(15), 1);
  EXPECT_EQ(frame.u8(16), 2);
  // Cards take four bytes each, lowest byte first, so the second one starts at 24.
  EXPECT_EQ(frame.u32le(24), 0x02000308u);
  EXPECT_EQ(frame.u64le(183), 400u);
  EXPECT_EQ(frame.u8(191), kSeatWon);
  // The amount needs 33 bits; passed through a 32-bit integer it would come out as 1.
  EXPECT_EQ(frame.u64le(193), 0x1'0000'0001u);
  EXPECT_EQ(frame.u8(203), 0x21);
  EXPECT_EQ(frame.u8(208), 0xF0);
  EXPECT_EQ(frame.u8(213), 12);
  EXPECT_EQ(frame.u8(214), 2);
  EXPECT_EQ(frame.u8(215), 1);
  EXPECT_EQ(frame.gbkText(216, 20), "ok");
  EXPECT_EQ(frame.u8(236), kSeatLost);
  EXPECT_EQ(frame.u64le(237), 300u);

  const SettlementPart read = ReadSettlementPart(frame);
  EXPECT_EQ(read.remainingCards, part.remainingCards);
  EXPECT_EQ(read.finalAmount, part.finalAmount);
  EXPECT_EQ(read.bonusCounts, part.bonusCounts);
  EXPECT_EQ(read.partTextGbk, "ok");
  // Comparing whole frames also covers bytes that no line above looks at.
  EXPECT_EQ(MakeSettlementFrame(read), frame);
}

TEST(SettlementPart, TheTextStopsAtTwentyBytes) {
  CommandFrame frame;
  // These 30 bytes run from 216 to 245, past the text field's last byte at 235.
  frame.setBytes(216, std::vector<std::uint8_t>(30, 'x'));
  EXPECT_EQ(ReadSettlementPart(frame).partTextGbk, std::string(20, 'x'));
}

}  // namespace
}  // namespace protocol
