#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cards/card_value.h"
#include "cards/own_hand.h"
#include "cards/play_type.h"

namespace cards {

// Cards per rank of the own hand; the j-th card of rank r sits at first[r] + j, since the hand
// is grouped by rank. Cards of unknown rank are not counted. `grouped` tells whether the hand
// really is: no card ranks above the one before it.
struct RankStat {
  std::array<int, kBigJoker + 1> count{};
  std::array<int, kBigJoker + 1> first{};
  bool grouped = true;
};

RankStat BuildRankStat(const OwnHand& hand);

// The hints of one own turn. Row h of Hints: column 0 the number m of cards, columns 1..m their
// positions in the own hand. Rows 0 .. HintCount - 1 are valid.
struct PlayHints {
  static constexpr int kMaxHints = 101;
  static constexpr int kMaxHintCards = 35;

  std::array<std::array<std::int32_t, kMaxHintCards + 1>, kMaxHints> Hints{};
  int HintCount = 0;
  int hintIndex = 0;
  bool hintsBuilt = false;

  std::span<const std::int32_t> Hint(int row) const {
    return std::span(Hints[row]).subspan(1, Hints[row][0]);
  }
};

// Fills the hints that answer the play on the table, in the order of preference: groups of the
// same shape first, bombs and joker groups only when there are none. Only groups that classify
// and beat the table (as the play button checks them) count. Leaves hintIndex and hintsBuilt alone.
void BuildPlayHints(PlayHints& hints, const OwnHand& hand, PlayType tableType,
                    std::span<const CardValue> tableCards);

// The positions to lift for this press, moving on to the next hint; empty without hints.
std::span<const std::int32_t> NextHint(PlayHints& hints);

}  // namespace cards
