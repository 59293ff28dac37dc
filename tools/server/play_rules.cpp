/*
 * Judges and chooses plays for the table. A set of cards is typed by ClassifyPlay and measured
 * against the play on the table; a robot's choice passes through the same function, so robots are
 * held to the same rule. The calling functions compare cards by rank and suit, while RemoveCards
 * goes by id.
 */
#include "server/play_rules.h"

#include <algorithm>

#include "cards/beat_rule.h"
#include "cards/card_list_hand.h"
#include "cards/card_type.h"
#include "cards/hand_queries.h"
#include "cards/play_hints.h"

namespace server {
namespace {

// The positions are sorted first, so the selection keeps the hand order that ClassifyPlay expects.
Hand LiftedCards(const Hand& hand, const std::vector<int>& positions) {
  std::vector<int> sorted = positions;
  std::sort(sorted.begin(), sorted.end());
  Hand selection;
  for (int position : sorted) selection.push_back(hand[position]);
  return selection;
}

}  // namespace

std::optional<Play> ClassifyPlay(Hand selection, const Play& table) {
  cards::PlayBuffer buffer;
  const cards::PlayType type = cards::GetCardType(selection, buffer);
  if (type == cards::PlayType::Invalid) return std::nullopt;
  // The cards come from the buffer GetCardType filled, not from the selection, and are copied
  // because the buffer ends with this call.
  Play play{type, Hand(buffer.Cards().begin(), buffer.Cards().end())};
  if (table.type != cards::PlayType::Invalid &&
      !cards::CanBeatPlay(play.cards, type, table.cards, table.type)) {
    return std::nullopt;
  }
  return play;
}

std::optional<Play> ChooseRobotPlay(const Hand& hand, const Play& table) {
  if (table.type == cards::PlayType::Invalid) {
    cards::CardListHand lifted(hand);
    cards::SelectLeadGroup(lifted);
    return ClassifyPlay(LiftedCards(hand, lifted.Lifted()), table);
  }
  cards::PlayHints hints;
  cards::BuildPlayHints(hints, cards::CardListHand(hand), table.type, table.cards);
  // A hint counts only if ClassifyPlay accepts it; one that fails is skipped and the next is
  // tried.
  for (int h = 0; h < hints.HintCount; ++h) {
    const auto hint = hints.Hint(h);
    const std::optional<Play> play = ClassifyPlay(LiftedCards(hand, {hint.begin(), hint.end()}), table);
    if (play) return play;
  }
  return std::nullopt;
}

bool SameCard(cards::CardValue a, cards::CardValue b) {
  return cards::Rank(a) == cards::Rank(b) && cards::Suit(a) == cards::Suit(b);
}

cards::CardValue DefaultCalledCard(const Hand& hand) {
  // The hand must be in hand order: identical cards are then neighbours, and the first pair found
  // is the highest.
  for (std::size_t i = 0; i + 1 < hand.size(); ++i) {
    const int rank = cards::Rank(hand[i]);
    if (SameCard(hand[i], hand[i + 1]) && rank < cards::kSmallJoker && rank != 8) return hand[i];
  }
  return 0;
}

bool MayCallCard(const Hand& hand, cards::CardValue card) {
  const auto copies =
      std::count_if(hand.begin(), hand.end(), [&](cards::CardValue v) { return SameCard(v, card); });
  return copies >= 2 && cards::Rank(card) <= cards::kHighestOrdinaryRank &&
         !(cards::Rank(card) == 8 && cards::Suit(card) == 8);
}

void RemoveCards(Hand& hand, const Hand& played) {
  // Three decks hold identical cards, so matching by rank and suit would take out too many. Ids
  // are unique within a seat, so the play must come from this same hand.
  std::erase_if(hand, [&](cards::CardValue v) {
    return std::any_of(played.begin(), played.end(),
                       [&](cards::CardValue p) { return cards::CardId(p) == cards::CardId(v); });
  });
}

}  // namespace server
