/*
 * Fixes the byte layout of the turn message and of the play or pass message. The turn is read from
 * a hand-set frame; plays and passes are built, compared whole with a hand-set frame and read
 * back. The check byte sits at 7 in both messages.
 */
#include "protocol/turn_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace protocol {
namespace {

TEST(Turn, ReadsEveryFieldAtItsByte) {
  CommandFrame frame;
  frame.setU8(3, 6);
  // 0x22 loses its 0x20 bit in reading and comes out as 2.
  frame.setU8(6, 0x22);
  frame.setU8(7, 0x9C);
  frame.setU8(11, 0x24);
  frame.setU8(15, kTrickReset);
  frame.setU8(17, 2);
  frame.setU8(18, 2);
  // Each card is four bytes, lowest first: 02 0E 00 03 becomes 0x03000E02.
  frame.setBytes(20, std::vector<std::uint8_t>{0x02, 0x0E, 0x00, 0x03, 0x04, 0x0E, 0x00, 0x09});
  frame.setU8(255, 20);
  const Turn turn = ReadTurn(frame);
  EXPECT_EQ(turn.actedSeatBit, 2) << "byte 6 is masked";
  EXPECT_EQ(turn.optcheck, 0x9C);
  EXPECT_EQ(turn.turnSeatBit, 0x24) << "byte 11 stays whole";
  EXPECT_EQ(turn.trickState, kTrickReset);
  EXPECT_EQ(turn.playType, 2);
  EXPECT_EQ(turn.playedCards, (std::vector<std::uint32_t>{0x03000E02, 0x09000E04}));
  EXPECT_EQ(turn.turnSeconds, 20);

  // The mask drops bits the writer can't restore, so byte 6 gets a value that passes unchanged
  // before the round trip.
  frame.setU8(6, 2);
  frame.setU8(11, 4);
  EXPECT_EQ(MakeTurnFrame(ReadTurn(frame)), frame);
}

TEST(PlayOrPass, APlayCarriesCardIdsInPlayOrder) {
  const PlayOrPass play{
      .seatBit = 4, .optcheck = 7, .answer = kPlayAnswer, .playType = 5, .cardIds = {9, 8, 7, 2, 1}};
  const CommandFrame frame = MakePlayOrPassFrame(play);
  CommandFrame expected;
  expected.setU8(3, 7);
  expected.setU8(6, 4);
  expected.setU8(7, 7);
  expected.setU8(15, 2);
  expected.setU8(17, 5);
  expected.setU8(18, 5);
  expected.setBytes(20, std::vector<std::uint8_t>{9, 8, 7, 2, 1});
  EXPECT_EQ(frame, expected);
  const PlayOrPass read = ReadPlayOrPass(frame);
  EXPECT_EQ(read.answer, kPlayAnswer);
  EXPECT_EQ(read.playType, 5);
  EXPECT_EQ(read.cardIds, play.cardIds);
  EXPECT_EQ(read.optcheck, 7);
}

TEST(PlayOrPass, APassHoldsOnlyTheSeatTheCheckByteAndOne) {
  // The card given here must vanish: a pass leaves the play type, count and card bytes unset.
  const CommandFrame frame =
      MakePlayOrPassFrame({.seatBit = 1, .optcheck = 3, .answer = kPassAnswer, .cardIds = {5}});
  CommandFrame expected;
  expected.setU8(3, 7);
  expected.setU8(6, 1);
  expected.setU8(7, 3);
  expected.setU8(15, 1);
  EXPECT_EQ(frame, expected);
  EXPECT_EQ(ReadPlayOrPass(frame).answer, kPassAnswer);
  EXPECT_TRUE(ReadPlayOrPass(frame).cardIds.empty());
}

}  // namespace
}  // namespace protocol
