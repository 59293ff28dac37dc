#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "cards/beat_rule.h"
#include "cards/card_list_hand.h"
#include "cards/card_type.h"
#include "cards/hand_queries.h"
#include "cards/play_hints.h"

namespace {

using cards::CardValue;

int AnyRank(FuzzedDataProvider& in) {
  // 0..20 reaches the unknown ranks next to 3..17 often; now and then a raw byte.
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 20) : in.ConsumeIntegral<std::uint8_t>();
}

// Either loose cards, or groups of equal ranks falling one or two at a time as a sorted hand
// holds them, which reaches the run and series tests far more often.
std::vector<CardValue> CardList(FuzzedDataProvider& in) {
  const size_t n = in.ConsumeIntegralInRange<size_t>(0, 48);
  const bool grouped = in.ConsumeBool();
  std::vector<int> ranks;
  int rank = AnyRank(in);
  while (ranks.size() < n && in.remaining_bytes() > 0) {
    if (!grouped) {
      ranks.push_back(AnyRank(in));
      continue;
    }
    ranks.insert(ranks.end(), in.ConsumeIntegralInRange(1, 6), rank);
    rank -= in.ConsumeIntegralInRange(0, 2);
  }
  ranks.resize(std::min(ranks.size(), n));
  std::vector<CardValue> cards;
  for (size_t i = 0; i < ranks.size(); ++i) {
    cards.push_back(cards::MakeCard(static_cast<int>(i), ranks[i], 1 << in.ConsumeIntegralInRange(0, 3)));
  }
  return cards;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

// Every hint is a play the play button sends: it classifies and beats the table.
void RequirePlayable(std::span<const std::int32_t> hint, const std::vector<CardValue>& hand,
                     const std::vector<CardValue>& table, cards::PlayType tableType) {
  std::vector<int> positions(hint.begin(), hint.end());
  std::ranges::sort(positions);
  std::vector<CardValue> selection;
  for (int p : positions) selection.push_back(hand[p]);
  cards::PlayBuffer buf;
  const cards::PlayType type = cards::GetCardType(selection, buf);
  Require(type != cards::PlayType::Invalid && cards::CanBeatPlay(selection, type, table, tableType));
}

void CheckHints(const cards::PlayHints& hints, const std::vector<CardValue>& hand,
                const std::vector<CardValue>& table, cards::PlayType tableType) {
  Require(hints.HintCount >= 0 && hints.HintCount <= cards::PlayHints::kMaxHints);
  const bool grouped = std::is_sorted(
      hand.begin(), hand.end(), [](CardValue a, CardValue b) { return cards::Rank(a) > cards::Rank(b); });
  for (int h = 0; h < hints.HintCount; ++h) {
    const auto hint = hints.Hint(h);
    Require(!hint.empty() && hint.size() <= static_cast<size_t>(cards::PlayHints::kMaxHintCards));
    for (int p : hint) Require(p >= 0 && p < static_cast<int>(hand.size()));
    // In a hand grouped by rank a hint never names a card twice.
    if (grouped) Require(std::set<int>(hint.begin(), hint.end()).size() == hint.size());
    RequirePlayable(hint, hand, table, tableType);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto tableType = static_cast<cards::PlayType>(in.ConsumeIntegralInRange<int>(-2, 26));
  std::vector<CardValue> selection = CardList(in);
  const std::vector<CardValue> table = CardList(in);
  const std::vector<CardValue> handCards = CardList(in);

  const std::vector<CardValue> chosen = selection;
  cards::PlayBuffer buf;
  const cards::PlayType type = cards::GetCardType(selection, buf);
  // Rewriting into play order keeps every card exactly once.
  Require(std::is_permutation(selection.begin(), selection.end(), chosen.begin(), chosen.end()));
  if (type != cards::PlayType::Invalid) Require(std::ranges::equal(buf.Cards(), selection));
  cards::CanBeatPlay(selection, type, table, tableType);

  cards::CardListHand hand(handCards);
  cards::PlayHints hints;
  cards::BuildPlayHints(hints, hand, tableType, table);
  CheckHints(hints, handCards, table, tableType);
  cards::NextHint(hints);

  if (!handCards.empty()) cards::CountCardInHand(handCards, handCards.front());
  cards::SelectLeadGroup(hand);
  for (int p : hand.Lifted()) Require(p >= 0 && p < static_cast<int>(handCards.size()));
  return 0;
}
