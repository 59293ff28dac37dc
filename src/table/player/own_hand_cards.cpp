/*
 * Reads and changes which cards of the own hand are raised. A position counts entries of the seat
 * record, an index names a picture; Picture leads from one to the other and checks both, so
 * lifting or lowering an entry without a picture does nothing. RaisedCards and Cards work out the
 * selection from the pictures at each call, in hand order.
 */
#include "table/player/own_hand_cards.h"

#include <algorithm>

namespace table {
namespace {

bool IsRaisedImage(const forms::Image& image, int cardBaseTop) {
  return image.Top < static_cast<double>(cardBaseTop);
}

// A raised card stands a fifth of its height above the line.
void RaiseImage(forms::Image& image, int cardBaseTop) {
  // The place is worked out from the line, so raising a raised card again moves it no higher. With
  // the line at 400 and a height of 96, Top becomes 380.8.
  image.Top = cardBaseTop - image.Height / 5.0;
}

}  // namespace

int OwnHandCards::CardCount() const {
  // Every loop over the hand uses this limit, so a wrong count in the record cannot lead past
  // kMaxHandCards.
  return std::clamp(seat_.count, 0, kMaxHandCards);
}

cards::CardValue OwnHandCards::CardAt(int position) const {
  // There is no range check here: the position must lie between 0 and CardCount() - 1.
  return seat_.Cards[position].value;
}

forms::Image* OwnHandCards::Picture(int position) const {
  if (position < 0 || position >= CardCount()) return nullptr;
  const int ind = seat_.Cards[position].ind;
  return cardImage0_.Exists(ind) ? &cardImage0_[ind] : nullptr;
}

void OwnHandCards::LiftCard(int position) {
  if (forms::Image* image = Picture(position)) RaiseImage(*image, cardBaseTop_);
}

bool OwnHandCards::IsRaised(int position) const {
  const forms::Image* image = Picture(position);
  return image && IsRaisedImage(*image, cardBaseTop_);
}

void OwnHandCards::Lower(int position) {
  if (forms::Image* image = Picture(position)) image->Top = cardBaseTop_;
}

void OwnHandCards::LowerAll() {
  for (int i = 0; i < CardCount(); ++i) {
    if (IsRaised(i)) Lower(i);
  }
}

bool OwnHandCards::UsesImage(int index) const {
  for (int i = 0; i < CardCount(); ++i) {
    if (seat_.Cards[i].ind == index) return true;
  }
  return false;
}

OwnHandCards::Toggle OwnHandCards::ToggleImage(int index) {
  // Both tests are needed: the array can hold pictures that no hand entry uses, and an entry can
  // name a picture that does not exist.
  if (!UsesImage(index) || !cardImage0_.Exists(index)) return Toggle::NotInHand;
  forms::Image& image = cardImage0_[index];
  if (IsRaisedImage(image, cardBaseTop_)) {
    image.Top = cardBaseTop_;
    return Toggle::Lowered;
  }
  RaiseImage(image, cardBaseTop_);
  return Toggle::Raised;
}

std::vector<cards::CardValue> OwnHandCards::RaisedCards() const {
  std::vector<cards::CardValue> raised;
  for (int i = 0; i < CardCount(); ++i) {
    if (IsRaised(i)) raised.push_back(CardAt(i));
  }
  return raised;
}

std::vector<HandCard> OwnHandCards::Cards() const {
  std::vector<HandCard> hand;
  for (int i = 0; i < CardCount(); ++i) hand.push_back({CardAt(i), IsRaised(i)});
  return hand;
}

}  // namespace table
