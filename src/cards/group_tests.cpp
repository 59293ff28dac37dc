#include "cards/group_tests.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace cards {
namespace {

constexpr int kMaxGroupCards = 35;
constexpr int kMaxListed = 7;

bool AllJokers(std::span<const CardValue> cards) {
  return std::all_of(cards.begin(), cards.end(), [](CardValue v) { return Rank(v) >= kSmallJoker; });
}

// Up to seven ranks; one past that marks the list as overflowed, which no valid play can cause.
struct RankList {
  std::array<int, kMaxListed> ranks{};
  int size = 0;
  bool overflowed = false;

  void Add(int rank) {
    if (size == kMaxListed) {
      overflowed = true;
      return;
    }
    ranks[size++] = rank;
  }
  bool Holds(int n) const { return !overflowed && size == n; }
};

using RankRow = std::array<int, kMaxGroupCards>;

// Copies the ranks; a longer list than any play fits is never a group.
bool LoadRanks(std::span<const CardValue> cards, RankRow& ranks) {
  if (cards.size() > ranks.size()) return false;
  for (size_t i = 0; i < cards.size(); ++i) ranks[i] = Rank(cards[i]);
  return true;
}

// Windows of three equal ranks below the limit join the list and are used up.
RankList TakeTriples(RankRow& r, int n) {
  RankList triples;
  for (int i = 0; i + 2 < n; ++i) {
    if (r[i] == r[i + 1] && r[i] == r[i + 2] && r[i] < kHighestOrdinaryRank) {
      triples.Add(r[i]);
      r[i] = r[i + 1] = r[i + 2] = 0;
    }
  }
  return triples;
}

// Neighbouring equal ranks join the list; positions are not used up, so three equal ranks
// give two pairs.
RankList FindPairs(const RankRow& r, int n, int belowRank) {
  RankList pairs;
  for (int i = 0; i + 1 < n; ++i) {
    if (r[i] == r[i + 1] && r[i] != 0 && r[i] < belowRank) pairs.Add(r[i]);
  }
  return pairs;
}

bool IsTwoTriplesWithTwoPairs(RankRow& r) {
  const RankList triples = TakeTriples(r, 10);
  const RankList pairs = FindPairs(r, 10, kHighestOrdinaryRank);
  return triples.Holds(2) && pairs.Holds(2) && std::abs(triples.ranks[0] - triples.ranks[1]) == 1 &&
         std::abs(pairs.ranks[0] - pairs.ranks[1]) == 1;
}

bool IsSeriesOfTriplesWithPairs(RankRow& r, int n) {
  if (n % 5 != 0 || n < 15) return false;
  const int k = n / 5;
  RankList triples = TakeTriples(r, n);
  const RankList pairs = FindPairs(r, n, kBigJoker + 1);
  if (!triples.Holds(k) || !pairs.Holds(k)) return false;
  // Each triple rank one above the last: a repeated rank is no series.
  std::sort(triples.ranks.begin(), triples.ranks.begin() + k);
  for (int i = 1; i < k; ++i) {
    if (triples.ranks[i] != triples.ranks[i - 1] + 1) return false;
  }
  return true;
}

}  // namespace

bool IsSameRank(std::span<const CardValue> cards) {
  const size_t n = cards.size();
  if (n <= 1) return true;
  if (n >= 4 && n <= 6 && AllJokers(cards)) return true;
  const int r0 = Rank(cards[0]);
  return std::all_of(cards.begin(), cards.end(), [r0](CardValue v) { return Rank(v) == r0; });
}

bool IsTripleWithPair(std::span<const CardValue> cards) {
  if (cards.size() != 5) return false;
  std::array<int, 5> r{};
  for (int i = 0; i < 5; ++i) r[i] = Rank(cards[i]);
  int triples = 0;
  for (int i = 0; i <= 2; ++i) {
    if (r[i] == r[i + 1] && r[i] == r[i + 2] && r[i] < kSmallJoker) {
      ++triples;
      r[i] = r[i + 1] = r[i + 2] = 0;
    }
  }
  int pairs = 0;
  for (int i = 0; i <= 3; ++i) {
    if (r[i] == r[i + 1] && r[i] > 0) ++pairs;
  }
  return triples == 1 && pairs == 1;
}

bool IsPairRun(std::span<const CardValue> cards) {
  const size_t n = cards.size();
  if (n % 2 != 0 || n < 6) return false;
  for (size_t j = 0; j < n; j += 2) {
    if (Rank(cards[j]) != Rank(cards[j + 1])) return false;
  }
  if (Rank(cards[0]) >= kHighestOrdinaryRank) return false;
  for (size_t i = 0; i + 2 < n; ++i) {
    if (Rank(cards[i]) != Rank(cards[i + 2]) + 1) return false;
  }
  return true;
}

bool IsTripleRun(std::span<const CardValue> cards) {
  const int n = static_cast<int>(cards.size());
  int distinct = 1;
  for (int i = 0; i + 1 < n; ++i) {
    if (Rank(cards[i]) != Rank(cards[i + 1])) ++distinct;
  }
  if (distinct != n / 3) return false;
  if (n >= 6) {
    int windows = 0;
    int lastEnd = 0;
    for (int i = 0; i + 2 < n; ++i) {
      if (Rank(cards[i]) == Rank(cards[i + 1]) && Rank(cards[i]) == Rank(cards[i + 2])) {
        ++windows;
        lastEnd = i + 2;
      }
    }
    for (int j = 1; j < windows; ++j) {
      // Overlapping windows can point before the first card; no run does.
      if (lastEnd - 3 * j < 0) return false;
      if (Rank(cards[lastEnd]) + j != Rank(cards[lastEnd - 3 * j])) return false;
    }
  }
  if (Rank(cards[0]) >= kHighestOrdinaryRank) return false;
  for (int i = 0; i + 3 < n; ++i) {
    if (Rank(cards[i]) != Rank(cards[i + 3]) + 1) return false;
  }
  return true;
}

bool IsTriplesWithPairs(std::span<const CardValue> cards) {
  RankRow r{};
  if (!LoadRanks(cards, r)) return false;
  const int n = static_cast<int>(cards.size());
  return n == 10 ? IsTwoTriplesWithTwoPairs(r) : IsSeriesOfTriplesWithPairs(r, n);
}

}  // namespace cards
