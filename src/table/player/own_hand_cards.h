#pragma once

#include <vector>

#include "cards/own_hand.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "table/player/called_card.h"
#include "table/seat_record.h"

namespace table {

// The own hand as the player handles it: the entries of Seats(0) and their pictures in cardImage0.
// A card is raised while its picture stands above the resting line cardBaseTop; there is no other
// record of the selection. An entry whose picture index lies outside the array has no picture and
// counts as lowered.
class OwnHandCards final : public cards::OwnHand {
 public:
  OwnHandCards(SeatRecord& seat, forms::ControlArray<forms::Image>& cardImage0, int cardBaseTop)
      : seat_(seat), cardImage0_(cardImage0), cardBaseTop_(cardBaseTop) {}

  int CardCount() const override;
  cards::CardValue CardAt(int position) const override;
  void LiftCard(int position) override;

  bool IsRaised(int position) const;
  void Lower(int position);
  void LowerAll();
  // The picture of one hand entry; null without one.
  forms::Image* Picture(int position) const;
  // IsImageInHand: an entry of the hand shows this picture.
  bool UsesImage(int index) const;
  // Raises a lowered card and lowers a raised one, by its picture.
  enum class Toggle { NotInHand, Raised, Lowered };
  Toggle ToggleImage(int index);

  std::vector<cards::CardValue> RaisedCards() const;
  std::vector<HandCard> Cards() const;

 private:
  SeatRecord& seat_;
  forms::ControlArray<forms::Image>& cardImage0_;
  int cardBaseTop_;
};

}  // namespace table
