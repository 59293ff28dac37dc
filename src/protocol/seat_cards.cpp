/*
 * Moves a seat's card values between a list and a frame; both directions take their count from
 * FittingCount, so neither runs past the frame.
 */
#include "protocol/seat_cards.h"

#include <algorithm>

namespace protocol {
namespace {

constexpr std::size_t kCardBytes = 4;

std::size_t FittingCount(std::size_t offset, std::size_t count) {
  // Testing the offset first keeps the unsigned subtraction from wrapping; the division drops a
  // partial card, so ten bytes left fit two.
  const std::size_t inFrame = offset < kFrameSize ? (kFrameSize - offset) / kCardBytes : 0;
  return std::min({count, kMaxSeatCards, inFrame});
}

}  // namespace

std::vector<std::uint32_t> ReadSeatCards(const CommandFrame& frame, std::size_t offset, std::size_t count) {
  return frame.cardValues(offset, FittingCount(offset, count));
}

std::size_t WriteSeatCards(CommandFrame& frame, std::size_t offset, std::span<const std::uint32_t> cards) {
  const std::size_t written = FittingCount(offset, cards.size());
  frame.setCardValues(offset, cards.first(written));
  return written;
}

}  // namespace protocol
