#pragma once

#include <initializer_list>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "cards/card_value.h"
#include "cards/play_type.h"

namespace cards {

// Failures name the play code, not the enum's bytes.
inline void PrintTo(PlayType type, std::ostream* os) {
  *os << Code(type);
}

}  // namespace cards

namespace cards::test {

// Ranks written as (rank, copies) groups, for the long lists.
inline std::vector<int> Groups(std::initializer_list<std::pair<int, int>> groups) {
  std::vector<int> ranks;
  for (auto [rank, copies] : groups) ranks.insert(ranks.end(), copies, rank);
  return ranks;
}

// Each rank from first to last, copies times: falling as a sorted hand holds a run, rising as a
// hint lists it.
inline std::vector<int> RankRun(int first, int last, int copies) {
  const int step = first <= last ? 1 : -1;
  std::vector<int> ranks;
  for (int rank = first; rank != last + step; rank += step) ranks.insert(ranks.end(), copies, rank);
  return ranks;
}

// The lists one after another.
inline std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> ranks;
  for (const std::vector<int>& part : parts) ranks.insert(ranks.end(), part.begin(), part.end());
  return ranks;
}

// One distinct physical card per rank: ids count up from 1, suits cycle through 8, 4, 2, 1.
inline std::vector<CardValue> CardsOfRanks(const std::vector<int>& ranks) {
  std::vector<CardValue> cards;
  for (size_t i = 0; i < ranks.size(); ++i) {
    cards.push_back(MakeCard(static_cast<int>(i + 1), ranks[i], 8 >> (i % 4)));
  }
  return cards;
}

inline std::vector<int> RanksOf(std::span<const CardValue> cards) {
  std::vector<int> ranks;
  for (CardValue v : cards) ranks.push_back(Rank(v));
  return ranks;
}

}  // namespace cards::test
