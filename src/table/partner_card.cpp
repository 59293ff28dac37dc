/*
 * Builds the call-card answer from the own hand: the first neighbouring pair that qualifies is
 * called, and its copies are then counted over the whole hand.
 */
#include "table/partner_card.h"

#include <algorithm>
#include <vector>

#include "cards/card_list_hand.h"
#include "cards/hand_queries.h"

namespace table {

protocol::CalledCardAnswer BuildPartnerCardCommand(const TableState& t) {
  const SeatRecord& own = t.Seats[0];
  const int count = std::clamp(own.count, 0, kMaxHandCards);
  std::vector<cards::CardValue> hand;
  for (int i = 0; i < count; ++i) hand.push_back(own.Cards[i].value);
  cards::CardValue called = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const cards::CardValue v = hand[i];
    const cards::CardValue next = hand[i + 1];
    // Only neighbours are compared, so identical cards must stand side by side to be found. The
    // first match wins, which makes the hand's order decide between several pairs.
    if (cards::Rank(v) == cards::Rank(next) && cards::Suit(v) == cards::Suit(next) &&
        cards::Rank(v) < cards::kSmallJoker && cards::Rank(v) != 8) {
      called = v;
      break;
    }
  }
  protocol::CalledCardAnswer answer;
  answer.seatBit = own.SeatBit;
  answer.copies = static_cast<std::uint8_t>(cards::CountCardInHand(cards::CardListHand(hand), called));
  answer.calledCard = static_cast<std::uint32_t>(called);
  return answer;
}

}  // namespace table
