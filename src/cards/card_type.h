#pragma once

#include <array>
#include <span>

#include "cards/card_value.h"
#include "cards/play_type.h"

namespace cards {

// The last classified play. A selection that fits no rule sets the type to Invalid and leaves
// the cards of the previous play in place.
struct PlayBuffer {
  static constexpr int kMaxCards = 41;
  PlayType type = PlayType::Invalid;
  int count = 0;
  std::array<CardValue, kMaxCards> cards{};

  std::span<const CardValue> Cards() const { return std::span(cards).first(count); }
};

// Classifies a selection in hand order. For codes 5, 6 and 8 the selection is rewritten into
// play order: triples first, then pairs, each group with its cards in reverse list order.
PlayType GetCardType(std::span<CardValue> cards, PlayBuffer& PlayBuf);

}  // namespace cards
