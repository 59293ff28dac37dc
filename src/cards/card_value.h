#pragma once

#include <cstdint>

namespace cards {

// A card as the server sends it: bits 24..31 the card id, 16..23 unused, 8..15 the rank,
// 4..7 a flag, 0..3 the suit (one-hot 1, 2, 4 or 8).
using CardValue = std::int32_t;

constexpr int kLowestRank = 3;
constexpr int kHighestOrdinaryRank = 15;
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;

constexpr int CardId(CardValue v) {
  return (v >> 24) & 0xFF;
}
constexpr int Rank(CardValue v) {
  return (v >> 8) & 0xFF;
}
constexpr int Flag(CardValue v) {
  return (v >> 4) & 0x0F;
}
constexpr int Suit(CardValue v) {
  return v & 0x0F;
}

// Two cards of the same rank and suit, whatever their ids and flags.
constexpr bool SameCard(CardValue a, CardValue b) {
  return Rank(a) == Rank(b) && Suit(a) == Suit(b);
}

// Ranks come from the server; only 3..17 may classify a play or index a per-rank table.
constexpr bool IsKnownRank(int rank) {
  return rank >= kLowestRank && rank <= kBigJoker;
}

// The flagged 8 of suit 8 has a picture of its own.
constexpr bool IsSpecialCard(CardValue v) {
  return Rank(v) == 8 && Suit(v) == 8 && Flag(v) == 1;
}

constexpr CardValue MakeCard(int id, int rank, int suit, int flag = 0) {
  return static_cast<CardValue>((static_cast<std::uint32_t>(id & 0x7F) << 24) | ((rank & 0xFF) << 8) |
                                ((flag & 0x0F) << 4) | (suit & 0x0F));
}

}  // namespace cards
