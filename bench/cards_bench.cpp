#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_list_hand.h"
#include "cards/card_type.h"
#include "cards/play_hints.h"

namespace {

using cards::CardValue;
using cards::PlayType;

// A card list from (rank, copies) groups, written from the first group on.
std::vector<CardValue> Play(std::initializer_list<std::pair<int, int>> groups) {
  std::vector<CardValue> cards;
  for (auto [rank, copies] : groups) {
    while (copies-- > 0) {
      const int id = static_cast<int>(cards.size()) + 1;
      cards.push_back(cards::MakeCard(id, rank, 1 << (id % 4)));
    }
  }
  return cards;
}

// Twelve exact triples and a pair of big jokers: the most combinations a 38-card hand offers.
const std::vector<CardValue> kFullHand = Play({{17, 2},
                                               {14, 3},
                                               {13, 3},
                                               {12, 3},
                                               {11, 3},
                                               {10, 3},
                                               {9, 3},
                                               {8, 3},
                                               {7, 3},
                                               {6, 3},
                                               {5, 3},
                                               {4, 3},
                                               {3, 3}});

struct TablePlay {
  const char* name;
  PlayType type;
  std::vector<CardValue> cards;
};

// The lowest play of every type, so that as much of the hand as possible answers it.
const std::vector<TablePlay> kTablePlays = {
    {"single", PlayType::Single, Play({{3, 1}})},
    {"pair", PlayType::Pair, Play({{3, 2}})},
    {"pair_run", PlayType::PairRun, Play({{5, 2}, {4, 2}, {3, 2}})},
    {"triple", PlayType::Triple, Play({{3, 3}})},
    {"triple_with_pair", PlayType::TripleWithPair, Play({{3, 3}, {4, 2}})},
    {"two_triples_two_pairs", PlayType::TwoTriplesWithTwoPairs, Play({{4, 3}, {3, 3}, {6, 2}, {5, 2}})},
    {"triples_with_pairs", PlayType::TriplesWithPairs,
     Play({{5, 3}, {4, 3}, {3, 3}, {8, 2}, {7, 2}, {6, 2}})},
    {"triple_run", PlayType::TripleRun, Play({{4, 3}, {3, 3}})},
    {"bomb4", PlayType::Bomb4, Play({{3, 4}})},
    {"bomb5", PlayType::Bomb5, Play({{3, 5}})},
    {"three_small_jokers", PlayType::ThreeSmallJokers, Play({{16, 3}})},
    {"bomb6", PlayType::Bomb6, Play({{3, 6}})},
    {"three_big_jokers", PlayType::ThreeBigJokers, Play({{17, 3}})},
    {"bomb7", PlayType::Bomb7, Play({{3, 7}})},
    {"four_jokers", PlayType::FourJokers, Play({{17, 2}, {16, 2}})},
    {"bomb8", PlayType::Bomb8, Play({{3, 8}})},
    {"five_jokers", PlayType::FiveJokers, Play({{17, 3}, {16, 2}})},
    {"bomb9", PlayType::Bomb9, Play({{3, 9}})},
    {"six_jokers", PlayType::SixJokers, Play({{17, 3}, {16, 3}})},
    {"bomb10", PlayType::Bomb10, Play({{3, 10}})},
    {"bomb11", PlayType::Bomb11, Play({{3, 11}})},
    {"bomb12", PlayType::Bomb12, Play({{3, 12}})},
};

void BM_BuildPlayHints(benchmark::State& state, const TablePlay* table) {
  const cards::CardListHand hand(kFullHand);
  cards::PlayHints hints;
  for (auto _ : state) {
    cards::BuildPlayHints(hints, hand, table->type, table->cards);
    benchmark::DoNotOptimize(hints.HintCount);
  }
  state.counters["hints"] = hints.HintCount;
}

// One legal play of every size a play can have.
const std::vector<std::vector<CardValue>> kPlaysBySize = {
    Play({{9, 1}}),
    Play({{9, 2}}),
    Play({{9, 3}}),
    Play({{9, 4}}),
    Play({{17, 2}, {9, 3}}),
    Play({{9, 3}, {8, 3}}),
    Play({{9, 7}}),
    Play({{9, 2}, {8, 2}, {7, 2}, {6, 2}}),
    Play({{9, 3}, {8, 3}, {7, 3}}),
    Play({{11, 2}, {10, 2}, {9, 3}, {8, 3}}),
    Play({{9, 11}}),
    Play({{9, 3}, {8, 3}, {7, 3}, {6, 3}}),
    Play({{10, 2}, {9, 2}, {8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}}),
    Play({{17, 2}, {9, 3}, {8, 3}, {7, 3}, {5, 2}, {3, 2}}),
    Play({{12, 2}, {11, 2}, {10, 2}, {9, 2}, {8, 2}, {7, 2}, {6, 2}, {5, 2}}),
    Play({{12, 2}, {11, 2}, {10, 2}, {9, 2}, {8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}}),
    Play({{12, 3}, {11, 3}, {10, 3}, {9, 3}, {6, 2}, {5, 2}, {4, 2}, {3, 2}}),
    Play({{12, 3}, {11, 3}, {10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}}),
    Play({{13, 2}, {12, 2}, {11, 2}, {10, 2}, {9, 2}, {8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}, {3, 2}}),
    Play({{13, 3}, {12, 3}, {11, 3}, {10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}}),
    Play({{14, 3}, {13, 3}, {12, 3}, {11, 3}, {10, 3}, {7, 2}, {6, 2}, {5, 2}, {4, 2}, {3, 2}}),
    Play({{14, 3}, {13, 3}, {12, 3}, {11, 3}, {10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}}),
    Play({{14, 3},
          {13, 3},
          {12, 3},
          {11, 3},
          {10, 3},
          {9, 3},
          {7, 2},
          {6, 2},
          {5, 2},
          {4, 2},
          {3, 2},
          {17, 2}}),
    Play({{14, 3}, {13, 3}, {12, 3}, {11, 3}, {10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}}),
    Play({{17, 2},
          {16, 2},
          {14, 3},
          {13, 3},
          {12, 3},
          {11, 3},
          {10, 3},
          {9, 3},
          {8, 3},
          {7, 2},
          {6, 2},
          {5, 2},
          {4, 2},
          {3, 2}}),
};

void BM_GetCardType(benchmark::State& state, const std::vector<CardValue>* play) {
  cards::PlayBuffer buf;
  std::vector<CardValue> selection;
  PlayType type = PlayType::Invalid;
  for (auto _ : state) {
    selection = *play;  // 5, 6 and 8 rewrite the selection
    type = cards::GetCardType(selection, buf);
    benchmark::DoNotOptimize(type);
  }
  if (type == PlayType::Invalid) state.SkipWithError("not a legal play");
  state.counters["type"] = cards::Code(type);
}

const bool kRegistered = [] {
  for (const TablePlay& table : kTablePlays) {
    benchmark::RegisterBenchmark(("BM_BuildPlayHints/" + std::string(table.name)).c_str(), BM_BuildPlayHints,
                                 &table);
  }
  for (const auto& play : kPlaysBySize) {
    benchmark::RegisterBenchmark(("BM_GetCardType/" + std::to_string(play.size())).c_str(), BM_GetCardType,
                                 &play);
  }
  return true;
}();

}  // namespace
