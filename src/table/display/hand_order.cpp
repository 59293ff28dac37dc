#include "table/display/hand_order.h"

#include <utility>

namespace table {

void SortHandOrder(std::span<CardEntry> entries) {
  // Two exchange passes, so copies of one rank and suit keep the order these passes give them.
  const std::size_t n = entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (cards::Rank(entries[i].value) < cards::Rank(entries[j].value)) {
        std::swap(entries[i].value, entries[j].value);
      }
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (cards::Rank(entries[i].value) == cards::Rank(entries[j].value) &&
          cards::Suit(entries[i].value) < cards::Suit(entries[j].value)) {
        std::swap(entries[i].value, entries[j].value);
      }
    }
  }
}

}  // namespace table
