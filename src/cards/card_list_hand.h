#pragma once

#include <span>
#include <vector>

#include "cards/own_hand.h"

namespace cards {

// A hand held as a plain card list, as a robot seat or a tool keeps it; lifting a card records
// its position instead of moving a picture.
class CardListHand final : public OwnHand {
 public:
  explicit CardListHand(std::span<const CardValue> cards) : cards_(cards) {}

  int CardCount() const override { return static_cast<int>(cards_.size()); }
  CardValue CardAt(int position) const override { return cards_[position]; }
  void LiftCard(int position) override { lifted_.push_back(position); }

  const std::vector<int>& Lifted() const { return lifted_; }

 private:
  std::span<const CardValue> cards_;
  std::vector<int> lifted_;
};

}  // namespace cards
