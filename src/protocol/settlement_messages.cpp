/*
 * Copies one seat's settlement part between a command 9 frame and a SettlementPart. Reader and
 * writer share the same positions and byte orders: the room base is big-endian, the 64-bit amounts
 * are little-endian. Amounts travel unsigned, with the outcome and sign bytes beside them passed
 * on as they are, so whoever uses the part must apply the sign.
 */
#include "protocol/settlement_messages.h"

#include <algorithm>

#include "protocol/seat_cards.h"

namespace protocol {
namespace {

constexpr std::size_t kRoomBaseAt = 8;
constexpr std::size_t kMoneyWordAt = 15;
constexpr std::size_t kRemainingCountAt = 16;
// The most cards a seat holds take 38 * 4 = 152 bytes, 20 to 171, so the list ends before
// kTotalAt.
constexpr std::size_t kRemainingCardsAt = 20;
constexpr std::size_t kTotalAt = 183;
constexpr std::size_t kOutcomeAt = 191;
constexpr std::size_t kFinalAmountAt = 193;
constexpr std::size_t kBonusCountsAt = 203;
constexpr std::size_t kLevelNumberAt = 213;
constexpr std::size_t kFanCountAt = 214;
constexpr std::size_t kSeatMarkAt = 215;
constexpr std::size_t kPartTextAt = 216;
constexpr std::size_t kPartTextBytes = 20;
constexpr std::size_t kSubtotalSignAt = 236;
constexpr std::size_t kSubtotalAt = 237;

}  // namespace

SettlementPart ReadSettlementPart(const CommandFrame& frame) {
  SettlementPart part;
  part.seatBit = frame.seatBits();
  part.roomBase = frame.u32be(kRoomBaseAt);
  part.moneyWord = frame.u8(kMoneyWordAt);
  part.remainingCards = ReadSeatCards(frame, kRemainingCardsAt, frame.u8(kRemainingCountAt));
  part.total = frame.u64le(kTotalAt);
  part.outcome = frame.u8(kOutcomeAt);
  part.finalAmount = frame.u64le(kFinalAmountAt);
  // The six bytes stay packed: 0x21 in the first one means the first counter is 1 and the second
  // is 2.
  const auto bonus = frame.bytes(kBonusCountsAt, part.bonusCounts.size());
  std::copy(bonus.begin(), bonus.end(), part.bonusCounts.begin());
  part.levelNumber = frame.u8(kLevelNumberAt);
  part.fanCount = frame.u8(kFanCountAt);
  part.seatMark = frame.u8(kSeatMarkAt);
  part.partTextGbk = frame.gbkText(kPartTextAt, kPartTextBytes);
  part.subtotalSign = frame.u8(kSubtotalSignAt);
  part.subtotal = frame.u64le(kSubtotalAt);
  return part;
}

CommandFrame MakeSettlementFrame(const SettlementPart& part) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::Settlement);
  frame.setSeatBits(part.seatBit);
  frame.setU32be(kRoomBaseAt, part.roomBase);
  frame.setU8(kMoneyWordAt, part.moneyWord);
  // The count byte comes from what WriteSeatCards really wrote, so it cannot promise more values
  // than were stored: a list of 40 cards is sent as 38.
  frame.setU8(kRemainingCountAt,
              static_cast<std::uint8_t>(WriteSeatCards(frame, kRemainingCardsAt, part.remainingCards)));
  frame.setU64le(kTotalAt, part.total);
  frame.setU8(kOutcomeAt, part.outcome);
  frame.setU64le(kFinalAmountAt, part.finalAmount);
  frame.setBytes(kBonusCountsAt, part.bonusCounts);
  frame.setU8(kLevelNumberAt, part.levelNumber);
  frame.setU8(kFanCountAt, part.fanCount);
  frame.setU8(kSeatMarkAt, part.seatMark);
  frame.setGbkText(kPartTextAt, kPartTextBytes, part.partTextGbk);
  frame.setU8(kSubtotalSignAt, part.subtotalSign);
  frame.setU64le(kSubtotalAt, part.subtotal);
  return frame;
}

}  // namespace protocol
