#pragma once

#include "cards/card_value.h"

namespace cards {

// The own hand (Seats(0)) as the table holds it: card values in hand order, and the card
// pictures that the lead choice lifts.
class OwnHand {
 public:
  virtual int CardCount() const = 0;
  virtual CardValue CardAt(int position) const = 0;
  // Lifts the picture of the card at this position to cardBaseTop minus a fifth of its height.
  virtual void LiftCard(int position) = 0;

 protected:
  ~OwnHand() = default;
};

}  // namespace cards
