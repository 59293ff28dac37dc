/*
 * Sorts the own hand and redraws it in place, and computes where a card stands in a fresh row.
 * Sorting moves values between entries while the inds stay, so images keep their positions and
 * only change faces.
 */
#include "table/display/own_hand_display.h"

#include <span>

#include "table/display/card_faces.h"
#include "table/display/hand_order.h"
#include "table/table_state.h"

namespace table {

bool ShowOwnHand(TableState& t, CardControls& cards, resources::PictureState& pictures) {
  SeatRecord& own = t.Seats[0];
  auto& images = cards.cardImage0;
  // Needs own.count between 0 and the full hand, as the span takes it unchecked.
  const std::span<CardEntry> hand(own.Cards.data(), static_cast<std::size_t>(own.count));
  SortHandOrder(hand);
  bool drawn = true;
  for (const CardEntry& entry : hand) {
    drawn = ShowCardFace(pictures, images, entry.ind, entry.value, FaceSize::Hand) && drawn;
    if (images.Exists(entry.ind)) images[entry.ind].Visible = true;
  }
  return drawn;
}

// At ScaleX 1 without the landlord role, card 2 stands at 140 + 2 * 19.8 = 179.6.
double OwnRowLeft(int k, float ScaleX, bool ownLandlord) {
  // Formed in double precision and kept as a single-precision position.
  const double left = ScaleX == 1.0f ? (ownLandlord ? 130.0 : 140.0) + k * 0.22 * 90
                                     : (ownLandlord ? 105.0 : 115.0) * ScaleX + k * 0.19 * 90;
  return static_cast<float>(left);
}

}  // namespace table
