#include "cards/play_hints.h"

#include <algorithm>

#include "cards/beat_rule.h"
#include "cards/card_type.h"

namespace cards {
namespace {

using T = PlayType;

constexpr int kHighestRunRank = 14;
constexpr int kMaxSeriesTriples = 7;
// A series of fewer triples has the size of a shorter type.
constexpr int kMinSeriesTriples = 3;

// Positions of one hint under construction; one that outgrows a row is never added. Only the
// first `size` positions are ever read, so the rest stay unset: many drafts are built per hint.
struct HintDraft {
  std::array<std::int32_t, PlayHints::kMaxHintCards> positions;
  int size = 0;
  bool tooLong = false;
  // The type the classifier always gives this group in a hand grouped by rank; Invalid where only
  // the classifier can tell.
  PlayType shape = PlayType::Invalid;
  int highestTriple = 0;

  void Take(int from, int m) {
    for (int j = 0; j < m; ++j) {
      if (size == PlayHints::kMaxHintCards) {
        tooLong = true;
        return;
      }
      positions[size++] = from + j;
    }
  }
};

class HintSearch {
 public:
  HintSearch(PlayHints& hints, const OwnHand& hand, const RankStat& stat, PlayType tableType,
             std::span<const CardValue> table)
      : hints_(hints),
        hand_(hand),
        stat_(stat),
        tableType_(tableType),
        table_(table),
        tableFacts_(FactsOf(table, tableType)),
        tableCount_(static_cast<int>(table.size())),
        t_(Rank(table[0])) {
    for (CardValue v : table) {
      if (IsKnownRank(Rank(v))) ++onTable_[Rank(v)];
    }
  }

  void Run() {
    switch (tableType_) {
      case T::Single:
        Then([&] { OfferRanks(t_ + 1, kBigJoker, 1, 1, 1); });
        Then([&] { OfferRanks(t_ + 1, kBigJoker, 2, 3, 1); });
        return BombsThenJokers(4);
      case T::Pair:
        Then([&] { OfferRanks(t_ + 1, kBigJoker, 2, 2, 2); });
        Then([&] { OfferRanks(t_ + 1, kBigJoker, 3, 3, 2); });
        return BombsThenJokers(4);
      case T::PairRun:
        Then([&] { PairRunSearch(); });
        return BombsThenJokers(4);
      case T::Triple:
        Then([&] { OfferRanks(t_ + 1, kHighestOrdinaryRank, 3, 3, 3); });
        return BombsThenJokers(4);
      case T::TripleWithPair:
        Then([&] { TripleWithPairSearch(); });
        return BombsThenJokers(4);
      case T::TwoTriplesWithTwoPairs:
        Then([&] { DoubleSearch(); });
        return BombsThenJokers(4);
      case T::TriplesWithPairs:
        Then([&] { SeriesSearch(); });
        return BombsThenJokers(4);
      case T::TripleRun:
        Then([&] { TripleRunSearch(); });
        return BombsThenJokers(4);
      case T::Bomb4:
      case T::Bomb5:
        SameBombThenBigger(BombSize(tableType_));
        return Then([&] { JokerGroups(); });
      case T::ThreeSmallJokers:
        Then([&] { BigJokerTriple(); });
        return Then([&] { Bombs(6); });
      case T::Bomb6:
        SameBombThenBigger(6);
        return Then([&] { stat_.count[kBigJoker] == 3 ? BigJokerTriple() : AllJokersAbove(3); });
      case T::Bomb7:
      case T::Bomb8:
      case T::Bomb9:
        SameBombThenBigger(BombSize(tableType_));
        // Four, five or six jokers rank just above bombs of 7, 8 and 9.
        return Then([&] { AllJokersAbove(BombSize(tableType_) - 4); });
      case T::Bomb10:
      case T::Bomb11:
        return SameBombThenBigger(BombSize(tableType_));
      case T::Bomb12:
        return Then([&] { SameBombAbove(12); });
      case T::ThreeBigJokers:
        return Then([&] { Bombs(7); });
      case T::FourJokers:
        return Then([&] { Bombs(8); });
      case T::FiveJokers:
        return Then([&] { Bombs(9); });
      case T::SixJokers:
        return Then([&] { Bombs(10); });
      default:
        return;
    }
  }

 private:
  static int BombSize(PlayType bomb) {
    switch (bomb) {
      case T::Bomb4:
        return 4;
      case T::Bomb5:
        return 5;
      case T::Bomb6:
        return 6;
      case T::Bomb7:
        return 7;
      case T::Bomb8:
        return 8;
      case T::Bomb9:
        return 9;
      case T::Bomb10:
        return 10;
      case T::Bomb11:
        return 11;
      default:
        return 12;
    }
  }

  // A step of the chain runs only while nothing has been found.
  template <typename Step>
  void Then(Step step) {
    if (hints_.HintCount == 0) step();
  }

  // Cards of rank r still free for a pair while a triple of r is set aside.
  int Free(int r) const { return stat_.count[r] - setAside_[r]; }

  void TakeFirst(HintDraft& d, int r, int m) const { d.Take(stat_.first[r], m); }
  void TakePair(HintDraft& d, int r) const { d.Take(stat_.first[r] + setAside_[r], 2); }
  void TakeTriple(HintDraft& d, int r) const {
    TakeFirst(d, r, 3);
    d.highestTriple = std::max(d.highestTriple, r);
  }

  // The play button sends only a valid play that beats the table. The search counts a rank held
  // three times as a triple while the classifier may take it for pairs, so a group of the right
  // shape can still lose to the table's first triple; and out of rank order the positions counted
  // for a rank may hold other cards. From a hand grouped by rank a group of known shape leads with
  // its highest triple in play order, so the beat rule alone decides; any other group is
  // classified as the play button does it.
  bool Playable(const HintDraft& d) const {
    if (stat_.grouped && d.shape != T::Invalid) {
      return Beats({d.shape, static_cast<std::size_t>(d.size), d.highestTriple, d.highestTriple},
                   tableFacts_);
    }
    std::array<std::int32_t, PlayHints::kMaxHintCards> positions;
    std::copy_n(d.positions.begin(), d.size, positions.begin());
    std::sort(positions.begin(), positions.begin() + d.size);
    std::array<CardValue, PlayHints::kMaxHintCards> cards{};
    for (int i = 0; i < d.size; ++i) cards[i] = hand_.CardAt(positions[i]);
    const std::span selection = std::span(cards).first(static_cast<size_t>(d.size));
    PlayBuffer classified;
    const PlayType type = GetCardType(selection, classified);
    return type != T::Invalid && Beats(FactsOf(selection, type), tableFacts_);
  }

  void Add(const HintDraft& d) {
    if (d.tooLong || d.size == 0 || hints_.HintCount == PlayHints::kMaxHints || !Playable(d)) return;
    auto& row = hints_.Hints[hints_.HintCount++];
    row[0] = d.size;
    for (int i = 0; i < d.size; ++i) row[i + 1] = d.positions[i];
  }

  void AddFirst(int r, int m) {
    HintDraft d;
    TakeFirst(d, r, m);
    Add(d);
  }

  // Every rank in [from, to] holding minCount..maxCount cards offers its first `take` cards.
  void OfferRanks(int from, int to, int minCount, int maxCount, int take) {
    for (int r = from; r <= to; ++r) {
      if (stat_.count[r] >= minCount && stat_.count[r] <= maxCount) AddFirst(r, take);
    }
  }

  void SameBombAbove(int size) { OfferRanks(t_ + 1, kHighestOrdinaryRank, size, size, size); }

  void Bombs(int size) {
    for (int r = kLowestRank; r <= kHighestOrdinaryRank; ++r) {
      if (stat_.count[r] >= size) AddFirst(r, stat_.count[r]);
    }
  }

  void BigJokerTriple() {
    if (stat_.count[kBigJoker] == 3) AddFirst(kBigJoker, 3);
  }

  void AllJokersAbove(int threshold) {
    if (stat_.count[kSmallJoker] + stat_.count[kBigJoker] <= threshold) return;
    HintDraft d;
    TakeFirst(d, kSmallJoker, stat_.count[kSmallJoker]);
    TakeFirst(d, kBigJoker, stat_.count[kBigJoker]);
    Add(d);
  }

  void JokerGroups() {
    if (stat_.count[kSmallJoker] == 3) return AddFirst(kSmallJoker, 3);
    if (stat_.count[kBigJoker] == 3) return AddFirst(kBigJoker, 3);
    AllJokersAbove(3);
  }

  void BombsThenJokers(int size) {
    Then([&] { Bombs(size); });
    Then([&] { JokerGroups(); });
  }

  void SameBombThenBigger(int size) {
    Then([&] { SameBombAbove(size); });
    Then([&] { Bombs(size + 1); });
  }

  // The lowest rank in [kLowestRank, highest] of which the table holds exactly `copies` cards.
  int LowestTableRank(int copies, int highest) const {
    for (int r = kLowestRank; r <= highest; ++r) {
      if (onTable_[r] == copies) return r;
    }
    return t_;
  }

  // At most one pair run: the lowest one above the table's.
  void PairRunSearch() {
    if (tableCount_ % 2 != 0) return;
    const int pairs = tableCount_ / 2;
    int run = 0;
    for (int r = LowestTableRank(2, kHighestRunRank) + 1; r <= kHighestRunRank; ++r) {
      run = stat_.count[r] >= 2 ? run + 1 : 0;
      if (run == pairs) {
        HintDraft d;
        for (int q = r - pairs + 1; q <= r; ++q) TakeFirst(d, q, 2);
        return Add(d);
      }
    }
  }

  bool HoldsTriples(int from, int k) const {
    for (int r = from; r < from + k; ++r) {
      if (Free(r) < 3) return false;
    }
    return true;
  }

  void SetAside(int from, int k, int cards) {
    for (int r = from; r < from + k; ++r) setAside_[r] = cards;
  }

  void TakeTriples(HintDraft& d, int from, int k) const {
    for (int r = from; r < from + k; ++r) TakeTriple(d, r);
  }

  // Runs that start above the table's highest rank.
  void TripleRunSearch() {
    const int k = tableCount_ / 3;
    if (k < 1) return;
    for (int s = t_ + 1; s <= kHighestOrdinaryRank - k; ++s) {
      if (!HoldsTriples(s, k)) continue;
      HintDraft d;
      TakeTriples(d, s, k);
      Add(d);
    }
  }

  bool CanPair(int r) const { return Free(r) == 2 || Free(r) == 3; }

  void TripleWithPairSearch() {
    for (int r = LowestTableRank(3, kBigJoker) + 1; r <= kHighestOrdinaryRank; ++r) {
      if (stat_.count[r] != 3) continue;
      SetAside(r, 1, 3);
      for (int p = kLowestRank; p <= kHighestOrdinaryRank; ++p) {
        if (!CanPair(p)) continue;
        HintDraft d;
        d.shape = T::TripleWithPair;
        TakeTriple(d, r);
        TakePair(d, p);
        Add(d);
      }
      SetAside(r, 1, 0);
    }
  }

  void DoubleSearch() {
    for (int r = LowestTableRank(3, kBigJoker) + 1; r <= kHighestRunRank - 1; ++r) {
      if (!HoldsTriples(r, 2)) continue;
      SetAside(r, 2, 3);
      for (int p = kLowestRank; p <= kHighestRunRank - 1; ++p) {
        if (!CanPair(p) || !CanPair(p + 1)) continue;
        HintDraft d;
        d.shape = T::TwoTriplesWithTwoPairs;
        TakeTriples(d, r, 2);
        TakePair(d, p);
        TakePair(d, p + 1);
        Add(d);
      }
      SetAside(r, 2, 0);
    }
  }

  // Each start rank gives one hint per k usable pair ranks, taken in rising groups of k.
  void SeriesSearch() {
    const int k = tableCount_ / 5;
    if (k < 1 || k > kMaxSeriesTriples) return;
    for (int s = LowestTableRank(3, kBigJoker) + 1; s <= kHighestOrdinaryRank - k; ++s) {
      if (!HoldsTriples(s, k)) continue;
      SetAside(s, k, 3);
      std::array<int, kMaxSeriesTriples> pairRanks{};
      int listed = 0;
      for (int p = kLowestRank; p <= kBigJoker; ++p) {
        if (!CanPair(p)) continue;
        pairRanks[listed++] = p;
        if (listed < k) continue;
        HintDraft d;
        if (k >= kMinSeriesTriples) d.shape = T::TriplesWithPairs;
        TakeTriples(d, s, k);
        for (int i = 0; i < k; ++i) TakePair(d, pairRanks[i]);
        Add(d);
        listed = 0;
      }
      SetAside(s, k, 0);
    }
  }

  PlayHints& hints_;
  const OwnHand& hand_;
  const RankStat& stat_;
  const PlayType tableType_;
  const std::span<const CardValue> table_;
  const PlayFacts tableFacts_;
  const int tableCount_;
  const int t_;
  std::array<int, kBigJoker + 1> onTable_{};
  std::array<int, kBigJoker + 1> setAside_{};
};

}  // namespace

RankStat BuildRankStat(const OwnHand& hand) {
  RankStat stat;
  int previous = 0;
  for (int i = 0; i < hand.CardCount(); ++i) {
    const int r = Rank(hand.CardAt(i));
    if (i > 0 && r > previous) stat.grouped = false;
    previous = r;
    if (!IsKnownRank(r)) continue;
    if (stat.count[r] == 0) stat.first[r] = i;
    ++stat.count[r];
  }
  return stat;
}

void BuildPlayHints(PlayHints& hints, const OwnHand& hand, PlayType tableType,
                    std::span<const CardValue> tableCards) {
  hints.HintCount = 0;
  hints.Hints = {};
  if (tableCards.empty()) return;
  const RankStat stat = BuildRankStat(hand);
  HintSearch(hints, hand, stat, tableType, tableCards).Run();
}

std::span<const std::int32_t> NextHint(PlayHints& hints) {
  if (hints.HintCount <= 0) return {};
  const int row = hints.hintIndex % hints.HintCount;
  hints.hintIndex = (row + 1) % hints.HintCount;
  return hints.Hint(row);
}

}  // namespace cards
