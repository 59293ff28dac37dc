#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "cards/card_value.h"

namespace table {

inline constexpr int kSeatCount = 5;
inline constexpr int kMaxHandCards = 38;
// The bits of a seat byte that name the seat.
inline constexpr std::uint8_t kSeatBitMask = 31;

// Whether index names an element of a seat's card-image array.
inline bool IsCardImageIndex(int index) {
  return index >= 0 && index < kMaxHandCards;
}

// One card of a seat's hand and the element of the seat's card-image array that shows it.
struct CardEntry {
  cards::CardValue value = 0;
  int ind = -1;
};

// One seat by screen position; Seats(0) is the own seat and holds the own hand in hand order.
struct SeatRecord {
  std::string name;  // login name, GBK bytes
  std::uint8_t SeatBit = 0;
  std::array<CardEntry, kMaxHandCards> Cards{};
  int count = 0;
  // Another seat: how many of the first entries hold values this hand told (a shown hand, the
  // cards left at the settlement). The rest of its count are cards the client never saw.
  int known = 0;

  // The hand on the table: the anchor of the seat's play area, in table pixels.
  int anchorX = 0;
  int anchorY = 0;
};

// The entries of another seat that can be drawn face up: those whose values this hand told.
inline int KnownCards(const SeatRecord& seat) {
  return std::clamp(std::min(seat.known, seat.count), 0, kMaxHandCards);
}

// The card images of one play area: images[0 .. count - 1] index the seat's card-image array.
struct PlayArea {
  std::array<int, kMaxHandCards> images{};
  int count = 0;
};

}  // namespace table
