/*
 * Measures two card routines: building the hints that answer a play on the table, and recognising
 * the type of a selection. The tables of plays are file constants, and an initialiser at the end
 * registers one benchmark for each row, passing a pointer to it. That initialiser has to stay
 * below the tables, because constants of one file are initialised in the order they are written.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cards/card_list_hand.h"
#include "cards/card_lists.h"
#include "cards/card_type.h"
#include "cards/play_hints.h"

namespace {

using cards::CardValue;
using cards::PlayType;
using cards::test::CardsOfRanks;
using cards::test::Groups;
using cards::test::Joined;
using cards::test::RankRun;

// Twelve exact triples and a pair of big jokers: the most combinations a 38-card hand offers.
const std::vector<CardValue> kFullHand = CardsOfRanks(Joined({{17, 17}, RankRun(14, 3, 3)}));

// One row of the hint benchmark. The type is passed on together with the cards and not derived
// from them here, so the two must agree. The name becomes part of the benchmark's name and should
// be unique.
struct TablePlay {
  const char* name;
  PlayType type;
  std::vector<CardValue> cards;
};

// The lowest play of every type, so that as much of the hand as possible answers it.
const std::vector<TablePlay> kTablePlays = {
    {"single", PlayType::Single, CardsOfRanks({3})},
    {"pair", PlayType::Pair, CardsOfRanks({3, 3})},
    {"pair_run", PlayType::PairRun, CardsOfRanks(RankRun(5, 3, 2))},
    {"triple", PlayType::Triple, CardsOfRanks({3, 3, 3})},
    {"triple_with_pair", PlayType::TripleWithPair, CardsOfRanks({3, 3, 3, 4, 4})},
    {"two_triples_two_pairs", PlayType::TwoTriplesWithTwoPairs, CardsOfRanks({4, 4, 4, 3, 3, 3, 6, 6, 5, 5})},
    {"triples_with_pairs", PlayType::TriplesWithPairs,
     CardsOfRanks(Joined({RankRun(5, 3, 3), RankRun(8, 6, 2)}))},
    {"triple_run", PlayType::TripleRun, CardsOfRanks(RankRun(4, 3, 3))},
    {"bomb4", PlayType::Bomb4, CardsOfRanks(Groups({{3, 4}}))},
    {"bomb5", PlayType::Bomb5, CardsOfRanks(Groups({{3, 5}}))},
    {"three_small_jokers", PlayType::ThreeSmallJokers, CardsOfRanks({16, 16, 16})},
    {"bomb6", PlayType::Bomb6, CardsOfRanks(Groups({{3, 6}}))},
    {"three_big_jokers", PlayType::ThreeBigJokers, CardsOfRanks({17, 17, 17})},
    {"bomb7", PlayType::Bomb7, CardsOfRanks(Groups({{3, 7}}))},
    {"four_jokers", PlayType::FourJokers, CardsOfRanks({17, 17, 16, 16})},
    {"bomb8", PlayType::Bomb8, CardsOfRanks(Groups({{3, 8}}))},
    {"five_jokers", PlayType::FiveJokers, CardsOfRanks({17, 17, 17, 16, 16})},
    {"bomb9", PlayType::Bomb9, CardsOfRanks(Groups({{3, 9}}))},
    {"six_jokers", PlayType::SixJokers, CardsOfRanks({17, 17, 17, 16, 16, 16})},
    {"bomb10", PlayType::Bomb10, CardsOfRanks(Groups({{3, 10}}))},
    {"bomb11", PlayType::Bomb11, CardsOfRanks(Groups({{3, 11}}))},
    {"bomb12", PlayType::Bomb12, CardsOfRanks(Groups({{3, 12}}))},
};

void BM_BuildPlayHints(benchmark::State& state, const TablePlay* table) {
  // The hand and the hints object are made outside the loop, so their construction is not timed.
  // Each iteration fills the same hints object again.
  const cards::CardListHand hand(kFullHand);
  cards::PlayHints hints;
  for (auto _ : state) {
    cards::BuildPlayHints(hints, hand, table->type, table->cards);
    benchmark::DoNotOptimize(hints.HintCount);
  }
  // Reports the count left by the last iteration, which shows how much work lies behind the time.
  state.counters["hints"] = hints.HintCount;
}

// One legal play of every size a play can have.
const std::vector<std::vector<CardValue>> kPlaysBySize = {
    CardsOfRanks({9}),
    CardsOfRanks({9, 9}),
    CardsOfRanks({9, 9, 9}),
    CardsOfRanks({9, 9, 9, 9}),
    CardsOfRanks({17, 17, 9, 9, 9}),
    CardsOfRanks(RankRun(9, 8, 3)),
    CardsOfRanks(Groups({{9, 7}})),
    CardsOfRanks(RankRun(9, 6, 2)),
    CardsOfRanks(RankRun(9, 7, 3)),
    CardsOfRanks({11, 11, 10, 10, 9, 9, 9, 8, 8, 8}),
    CardsOfRanks(Groups({{9, 11}})),
    CardsOfRanks(RankRun(9, 6, 3)),
    CardsOfRanks(RankRun(10, 4, 2)),
    CardsOfRanks(Joined({{17, 17}, RankRun(9, 7, 3), {5, 5, 3, 3}})),
    CardsOfRanks(RankRun(12, 5, 2)),
    CardsOfRanks(RankRun(12, 4, 2)),
    CardsOfRanks(Joined({RankRun(12, 9, 3), RankRun(6, 3, 2)})),
    CardsOfRanks(RankRun(12, 6, 3)),
    CardsOfRanks(RankRun(13, 3, 2)),
    CardsOfRanks(RankRun(13, 6, 3)),
    CardsOfRanks(Joined({RankRun(14, 10, 3), RankRun(7, 3, 2)})),
    CardsOfRanks(RankRun(14, 6, 3)),
    CardsOfRanks(Joined({RankRun(14, 9, 3), RankRun(7, 3, 2), {17, 17}})),
    CardsOfRanks(RankRun(14, 4, 3)),
    CardsOfRanks(Joined({{17, 17, 16, 16}, RankRun(14, 8, 3), RankRun(7, 3, 2)})),
};

void BM_GetCardType(benchmark::State& state, const std::vector<CardValue>* play) {
  cards::PlayBuffer buf;
  std::vector<CardValue> selection;
  PlayType type = PlayType::Invalid;
  for (auto _ : state) {
    // The copy has to be inside the loop, or later iterations would classify an already rewritten
    // selection. Its cost is part of the measured time, though the vector can reuse its storage
    // after the first pass.
    selection = *play;  // 5, 6 and 8 rewrite the selection
    type = cards::GetCardType(selection, buf);
    benchmark::DoNotOptimize(type);
  }
  // Marks the run as failed when the play was not recognised, so that a mistake in the table does
  // not show up as a plausible time.
  if (type == PlayType::Invalid) state.SkipWithError("not a legal play");
  state.counters["type"] = cards::Code(type);
}

// The constant exists for its side effect: the lambda runs during static initialisation and
// registers the benchmarks before main starts.
const bool kRegistered = [] {
  // The loop variable must be a reference. Its address is used when the benchmark runs later, and
  // the elements of the constant vector live that long, while a loop copy would not.
  for (const TablePlay& table : kTablePlays) {
    benchmark::RegisterBenchmark(("BM_BuildPlayHints/" + std::string(table.name)).c_str(), BM_BuildPlayHints,
                                 &table);
  }
  for (const auto& play : kPlaysBySize) {
    // The size is the only thing that tells these names apart, as in BM_GetCardType/5, so each
    // size should appear once in the table.
    benchmark::RegisterBenchmark(("BM_GetCardType/" + std::to_string(play.size())).c_str(), BM_GetCardType,
                                 &play);
  }
  // The value only gives the constant something to hold.
  return true;
}();

}  // namespace
