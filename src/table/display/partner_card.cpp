/*
 * Picks a card the own hand holds at least twice, counts its copies and packs both with the seat
 * bit into an answer frame.
 */
#include "table/display/partner_card.h"

#include <algorithm>
#include <span>

#include "cards/hand_queries.h"
#include "protocol/hand_messages.h"

namespace table {
namespace {

constexpr int kLeftOutRank = 8;

}  // namespace

protocol::CommandFrame BuildPartnerCardCommand(const SeatRecord& own) {
  const int count = std::clamp(own.count, 0, kMaxHandCards);
  cards::CardValue card = 0;
  // Comparing neighbours finds a pair only if equal cards lie together, as SortHandOrder leaves
  // them. A hand of none or one skips the loop.
  for (int i = 0; i + 1 < count; ++i) {
    const cards::CardValue v = own.Cards[i].value;
    const int rank = cards::Rank(v);
    if (cards::SameCard(v, own.Cards[i + 1].value) && rank < cards::kSmallJoker && rank != kLeftOutRank) {
      card = v;
      break;
    }
  }
  // Card 0 means no pair was found, so nothing is counted.
  const int copies =
      card == 0 ? 0 : cards::CountCardInHand(std::span(own.Cards).first(count), card, &CardEntry::value);
  protocol::CalledCardAnswer answer;
  answer.seatBit = own.SeatBit;
  answer.copies = static_cast<std::uint8_t>(copies);
  answer.calledCard = static_cast<std::uint32_t>(card);
  return protocol::MakeCalledCardAnswerFrame(answer);
}

}  // namespace table
