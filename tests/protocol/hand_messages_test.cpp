/*
 * Pins the bytes of the hand-start, shown-hand, called-card and ready frames in both directions.
 * Reader tests fill a CommandFrame by byte position and check the decoded struct, while writer
 * tests compare a whole built frame with an expected one, so a stray byte fails as well as a
 * missing one. Round trips feed a writer's frame to its reader and show only that the two agree,
 * which is why they stand beside checks at fixed positions.
 */
#include "protocol/hand_messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "protocol/session_messages.h"

namespace protocol {
namespace {

TEST(HandStart, ReadsTheDealAtItsBytes) {
  CommandFrame frame;
  frame.setU8(3, 1);
  // 0x24 is 32 + 4, and only the 4 may come through into seatBit.
  frame.setU8(6, 0x24);  // masked to seat bit 4
  frame.setU8(8, 31);
  frame.setU8(15, 16);
  // Cards take four bytes each from byte 16, so card 30, the last of 31, lies at 16 + 30 * 4 =
  // 136.
  frame.setBytes(16, std::vector<std::uint8_t>{0x21, 0x05, 0x00, 0x07});
  frame.setBytes(136, std::vector<std::uint8_t>{0x08, 0x0F, 0x00, 0x1F});
  frame.setBytes(268, std::vector<std::uint8_t>{0, 0, 0, 1});
  const HandStart start = ReadHandStart(frame);
  EXPECT_EQ(start.cardCount, 31);
  EXPECT_EQ(start.seatBit, 4);
  EXPECT_EQ(start.landlordSeatBit, 16);
  // An ASSERT, because the indexing of card 30 below would run outside a shorter vector.
  ASSERT_EQ(start.cards.size(), 31u);
  EXPECT_EQ(start.cards[0], 0x07000521u) << "least significant byte first";
  EXPECT_EQ(start.cards[30], 0x1F000F08u);
  EXPECT_EQ(start.sessionNumber, 16777216u);
}

TEST(HandStart, WriterAndReaderAgreeForBothForms) {
  for (std::uint8_t count : {kDealCardCount, kExtraCardCount}) {
    HandStart start{.sessionNumber = 0xA1B2C3D4, .cardCount = count, .seatBit = 2, .landlordSeatBit = 8};
    // The top byte is i + 1, so card 0 is 0x01000301 and card 1 is 0x02000301; no two cards are
    // equal, and a shifted or swapped card shows up in the comparison.
    for (std::uint32_t i = 0; i < count; ++i) start.cards.push_back(0x01000300u + (i << 24) + 1);
    const CommandFrame frame = MakeHandStartFrame(start);
    EXPECT_EQ(frame.u8(3), 1);
    EXPECT_EQ(frame.u8(8), count);
    const HandStart read = ReadHandStart(frame);
    EXPECT_EQ(read.cards, start.cards);
    EXPECT_EQ(read.sessionNumber, start.sessionNumber);
    EXPECT_EQ(read.seatBit, 2);
    EXPECT_EQ(read.landlordSeatBit, 8);
  }
}

TEST(ShowHand, ReadsARelayedShownHandAndWritesTheSameBytes) {
  CommandFrame frame;
  frame.setU8(3, 3);
  frame.setU8(6, 8);
  // Byte 9 is the card count, which makes the reader take the two cards at bytes 16 and 20.
  frame.setU8(9, 2);
  frame.setU8(11, kHandShown);
  frame.setU8(12, kShowHandRelay);
  frame.setU32le(16, 0x05000D02);
  frame.setU32le(20, 0x06000E04);
  const ShowHand showHand = ReadShowHand(frame);
  EXPECT_EQ(showHand.step, kShowHandRelay);
  EXPECT_EQ(showHand.seatBit, 8);
  EXPECT_EQ(showHand.answer, kHandShown);
  EXPECT_EQ(showHand.cards, (std::vector<std::uint32_t>{0x05000D02, 0x06000E04}));
  EXPECT_EQ(MakeShowHandFrame(showHand), frame);
}

TEST(ShowHandAnswer, HoldsTheSeatTheAnswerAndStepTwo) {
  for (bool shown : {true, false}) {
    CommandFrame expected;
    expected.setU8(3, 3);
    expected.setU8(6, 4);
    // Both answers are nonzero: a refusal is written as 3, not as a cleared byte.
    expected.setU8(11, shown ? 2 : 3);
    expected.setU8(12, 2);
    const CommandFrame frame = MakeShowHandAnswerFrame({.seatBit = 4, .shown = shown});
    EXPECT_EQ(frame, expected);
    EXPECT_EQ(ReadShowHandAnswer(frame).shown, shown);
    EXPECT_EQ(ReadShowHandAnswer(frame).seatBit, 4);
  }
}

TEST(CallCard, BytesEightAndTwelveGiveTheForm) {
  // The two bytes decide only as a pair. Detail 1 is CardCovered under phase 1 but Other under
  // phase 2, and detail 2 is CardRevealed under phase 2 but Other under phase 1.
  struct Case {
    std::uint8_t phase;
    std::uint8_t detail;
    CallCardForm form;
  };
  const Case kCases[] = {
      {1, 0, CallCardForm::Request},      {1, 1, CallCardForm::CardCovered},
      {2, 2, CallCardForm::CardRevealed}, {2, 255, CallCardForm::CardRevealed},
      {2, 1, CallCardForm::Other},        {1, 2, CallCardForm::Other},
      {0, 0, CallCardForm::Other},        {3, 2, CallCardForm::Other},
  };
  for (const Case& k : kCases) {
    CommandFrame frame;
    frame.setU8(3, 4);
    frame.setU8(8, k.phase);
    frame.setU8(12, k.detail);
    EXPECT_EQ(ReadCallCard(frame).form, k.form) << int(k.phase) << "," << int(k.detail);
  }
  // Other is not written back here, since many byte pairs read as Other and none of them stands
  // for it.
  for (CallCardForm form : {CallCardForm::Request, CallCardForm::CardCovered, CallCardForm::CardRevealed}) {
    const CallCard callCard{.form = form, .seatBit = 16, .calledCard = 0x05000D02};
    const CallCard read = ReadCallCard(MakeCallCardFrame(callCard));
    EXPECT_EQ(read.form, form);
    EXPECT_EQ(read.seatBit, 16);
  }
  const CommandFrame revealed =
      MakeCallCardFrame({.form = CallCardForm::CardRevealed, .calledCard = 0x05000D02});
  EXPECT_EQ(revealed.u8(20), 0x02) << "the server sends the called card least significant byte first";
  EXPECT_EQ(ReadCallCard(revealed).calledCard, 0x05000D02u);
}

TEST(CalledCardAnswer, WritesTheCardMostSignificantByteFirst) {
  const CommandFrame frame =
      MakeCalledCardAnswerFrame({.seatBit = 2, .fromButton = true, .copies = 3, .calledCard = 0x05000D02});
  CommandFrame expected;
  expected.setU8(3, 4);
  expected.setU8(6, 2);
  expected.setU8(8, 1);
  expected.setU8(12, 3);
  // The answer's byte order is the reverse of the server's frame at the same byte 20. Read least
  // significant byte first, these bytes would give 0x020D0005 instead of 0x05000D02, so the two
  // readers cannot be exchanged.
  expected.setBytes(20, std::vector<std::uint8_t>{5, 0, 13, 2});
  EXPECT_EQ(frame, expected);
  const CalledCardAnswer read = ReadCalledCardAnswer(frame);
  EXPECT_TRUE(read.fromButton);
  EXPECT_EQ(read.copies, 3);
  EXPECT_EQ(read.calledCard, 0x05000D02u);
  EXPECT_FALSE(ReadCalledCardAnswer(MakeCalledCardAnswerFrame({.seatBit = 2})).fromButton)
      << "the countdown's default leaves byte 8 at 0";
}

TEST(ReadyFrame, BothSendersGiveTheSameBytes) {
  // Ready and leave frames share command 16 and the seat in byte 6, so both predicates are tried
  // on a ready frame and IsReadyFrame also on a leave frame.
  const CommandFrame ready = MakeReadyFrame(8);
  CommandFrame expected;
  expected.setU8(3, 16);
  expected.setU8(6, 8);
  expected.setU8(15, 1);
  EXPECT_EQ(ready, expected);
  EXPECT_TRUE(IsReadyFrame(ready));
  EXPECT_FALSE(IsLeaveFrame(ready));
  EXPECT_FALSE(IsReadyFrame(MakeLeaveFrame(8, {0, 0})));
}

}  // namespace
}  // namespace protocol
