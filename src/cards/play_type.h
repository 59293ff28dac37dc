#pragma once

#include <cstdint>

namespace cards {

// The code GetCardType gives a set of cards; it travels in byte 18 of the play command.
// Codes 10 to 23 are bombs and rank by their code. 7 is never produced.
enum class PlayType : std::int16_t {
  Invalid = 0,
  Single = 1,
  Pair = 2,
  PairRun = 3,
  Triple = 4,
  TripleWithPair = 5,
  TwoTriplesWithTwoPairs = 6,
  TriplesWithPairs = 8,
  TripleRun = 9,
  Bomb4 = 10,
  Bomb5 = 11,
  ThreeSmallJokers = 12,
  Bomb6 = 13,
  ThreeBigJokers = 14,
  Bomb7 = 15,
  FourJokers = 16,
  Bomb8 = 17,
  FiveJokers = 18,
  Bomb9 = 19,
  SixJokers = 20,
  Bomb10 = 21,
  Bomb11 = 22,
  Bomb12 = 23,
};

constexpr int Code(PlayType type) {
  return static_cast<int>(type);
}

// Triples with pairs (5, 6, 8): played triples first, and compared by their first triple.
constexpr bool IsTriplesAndPairs(PlayType type) {
  return type == PlayType::TripleWithPair || type == PlayType::TwoTriplesWithTwoPairs ||
         type == PlayType::TriplesWithPairs;
}

}  // namespace cards
