#include "table/display/partner_card.h"

#include <algorithm>

#include "protocol/hand_messages.h"
#include "table/player/called_card.h"

namespace table {
namespace {

constexpr int kLeftOutRank = 8;

}  // namespace

protocol::CommandFrame BuildPartnerCardCommand(const SeatRecord& own) {
  const int count = std::clamp(own.count, 0, kMaxHandCards);
  cards::CardValue card = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const cards::CardValue v = own.Cards[i].value;
    const int rank = cards::Rank(v);
    if (SameCard(v, own.Cards[i + 1].value) && rank < cards::kSmallJoker && rank != kLeftOutRank) {
      card = v;
      break;
    }
  }
  int copies = 0;
  if (card != 0) {
    for (int i = 0; i < count; ++i) copies += SameCard(own.Cards[i].value, card);
  }
  protocol::CalledCardAnswer answer;
  answer.seatBit = own.SeatBit;
  answer.copies = static_cast<std::uint8_t>(copies);
  answer.calledCard = static_cast<std::uint32_t>(card);
  return protocol::MakeCalledCardAnswerFrame(answer);
}

}  // namespace table
