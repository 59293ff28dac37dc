/*
 * Builds the three-deck pack, shuffles it and deals it out to the seats and the landlord's extra
 * cards. The cards carry id 0 until they are dealt, when each gets its id within the seat. The
 * generator passed in is the sole source of chance.
 */
#include "server/pack.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kDecks = 3;
constexpr int kSuits[] = {1, 2, 4, 8};
constexpr int kJokerSuit = 1;
// One card of the pack carries the flag of the special card: the 8 of suit 8 of the first deck.
constexpr int kSpecialRank = 8;
constexpr int kSpecialSuit = 8;

Hand BuildPack() {
  Hand pack;
  for (int deck = 0; deck < kDecks; ++deck) {
    for (int rank = cards::kLowestRank; rank <= cards::kHighestOrdinaryRank; ++rank) {
      for (int suit : kSuits) {
        const bool special = deck == 0 && rank == kSpecialRank && suit == kSpecialSuit;
        pack.push_back(cards::MakeCard(0, rank, suit, special ? 1 : 0));
      }
    }
    pack.push_back(cards::MakeCard(0, cards::kSmallJoker, kJokerSuit));
    pack.push_back(cards::MakeCard(0, cards::kBigJoker, kJokerSuit));
  }
  return pack;
}

cards::CardValue WithId(cards::CardValue card, int id) {
  return cards::MakeCard(id, cards::Rank(card), cards::Suit(card), cards::Flag(card));
}

}  // namespace

Deal DealPack(std::mt19937& random) {
  Hand pack = BuildPack();
  // Fisher-Yates shuffle: each place from the last down swaps with a random one at or below it,
  // itself included, so every order is equally likely.
  for (std::size_t i = pack.size() - 1; i > 0; --i) {
    std::swap(pack[i], pack[std::uniform_int_distribution<std::size_t>(0, i)(random)]);
  }
  Deal deal;
  // The deal takes 5 * 31 + 7 = 162 cards, so the pack must hold that many.
  auto next = pack.begin();
  for (Hand& hand : deal.hands) {
    // Ids follow the order of dealing; the sort comes afterwards and leaves them unchanged.
    for (int id = 1; id <= kDealtCards; ++id) hand.push_back(WithId(*next++, id));
    SortHand(hand);
  }
  for (int id = kDealtCards + 1; id <= kDealtCards + kExtraCards; ++id)
    deal.extra.push_back(WithId(*next++, id));
  return deal;
}

void SortHand(Hand& hand) {
  std::stable_sort(hand.begin(), hand.end(), [](cards::CardValue a, cards::CardValue b) {
    if (cards::Rank(a) != cards::Rank(b)) return cards::Rank(a) > cards::Rank(b);
    return cards::Suit(a) > cards::Suit(b);
  });
}

}  // namespace server
