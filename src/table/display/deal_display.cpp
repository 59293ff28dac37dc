#include "table/display/deal_display.h"

#include <algorithm>

#include "table/display/card_faces.h"
#include "table/display/own_hand_display.h"
#include "table/table_state.h"

namespace table {
namespace {

constexpr int kDealtCards = 31;

// Puts the card's image at the resting line. The hand display that follows draws every face in the
// hand order, raises the images and shows them; drawing here first would only be painted over.
void PlaceOwnCard(const TableState& t, forms::ControlArray<forms::Image>& images, const CardEntry& entry,
                  double left) {
  if (!images.Exists(entry.ind)) return;
  forms::Image& image = images[entry.ind];
  image.Stretch = true;
  image.Left = left;
  image.Top = t.cardBaseTop;
}

}  // namespace

bool DealOwnHand(TableState& t, CardControls& cards, resources::PictureState& pictures, float ScaleX,
                 std::span<const std::uint32_t> dealt) {
  SeatRecord& own = t.Seats[0];
  auto& images = cards.cardImage0;
  const bool ownLandlord = t.landlordPos == 0;
  // Card i of the deal shows on image i.
  const int dealtCount = static_cast<int>(std::min<std::size_t>(dealt.size(), kMaxHandCards));
  for (int i = 0; i < dealtCount && own.count < kMaxHandCards; ++i) {
    CardEntry& entry = own.Cards[own.count];
    entry = {static_cast<cards::CardValue>(dealt[i]), i};
    ++own.count;
    PlaceOwnCard(t, images, entry, OwnRowLeft(i, ScaleX, ownLandlord));
  }
  for (int k = dealtCount; k < kMaxHandCards; ++k) {
    if (images.Exists(k)) images[k].Visible = false;
  }
  const bool drawn = ShowOwnHand(t, cards, pictures);
  for (int p = 1; p < kSeatCount; ++p) {
    t.Seats[p].count = kDealtCards;
    for (int j = 0; j < dealtCount; ++j) t.Seats[p].Cards[j].ind = j;
  }
  return drawn;
}

bool AddOwnExtraCards(TableState& t, CardControls& cards, resources::PictureState& pictures,
                      float ScaleX, std::span<const std::uint32_t> extra) {
  SeatRecord& own = t.Seats[0];
  own.count = kMaxHandCards;
  for (std::size_t i = 0; i < extra.size() && kDealtCards + i < kMaxHandCards; ++i) {
    const int k = kDealtCards + static_cast<int>(i);
    CardEntry& entry = own.Cards[k];
    entry = {static_cast<cards::CardValue>(extra[i]), k};
    PlaceOwnCard(t, cards.cardImage0, entry, OwnRowLeft(k, ScaleX, true));
  }
  const bool drawn = ShowOwnHand(t, cards, pictures);
  t.inGame = true;
  return drawn;
}

}  // namespace table
