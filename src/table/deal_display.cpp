/*
 * Turns dealt card values into the own seat's entries and images, then leaves sorting and the
 * final drawing to ShowOwnHand. The extra cards take the same route later, into the entries after
 * the deal. An entry's ind ties it to its image, and a refused card code comes out as false only
 * after the whole layout has run.
 */
#include "table/deal_display.h"

#include <algorithm>

#include "mainwindow/main_form.h"
#include "table/card_faces.h"
#include "table/own_hand_display.h"
#include "table/table_markers.h"

namespace table {
namespace {

constexpr int kDealtCards = 31;

// Puts the face of the card into its own-hand image and shows it at the resting line.
bool PlaceOwnCard(const TableState& t, forms::ControlArray<forms::Image>& images,
                  resources::PictureState& pictures, const CardEntry& entry, double left, SpecialTest test) {
  // A missing image counts as drawn, because false is kept for a refused card code.
  if (!images.Exists(entry.ind)) return true;
  forms::Image& image = images[entry.ind];
  image.Stretch = true;
  image.Left = left;
  const bool drawn = ShowCardFace(pictures, images, entry.ind, entry.value, FaceSize::Hand, test);
  image.Top = t.cardBaseTop;
  image.Visible = true;
  image.ZOrder(0);
  return drawn;
}

}  // namespace

bool DealOwnHand(TableState& t, mainwindow::MainForm& form, resources::PictureState& pictures, float ScaleX,
                 std::span<const std::uint32_t> dealt) {
  SeatRecord& own = t.Seats[0];
  auto& images = form.cards.cardImage0;
  const bool ownLandlord = t.landlordPos == 0;
  bool drawn = true;
  // Entries are appended at own.count while images are numbered from 0, so only a seat that starts
  // empty gets card i in entry i.
  for (std::size_t i = 0; i < dealt.size() && own.count < kMaxHandCards; ++i) {
    CardEntry& entry = own.Cards[own.count];
    entry = {static_cast<cards::CardValue>(dealt[i]), static_cast<int>(i)};
    ++own.count;
    // The call stands left of && so that a card is still placed after an earlier one was refused.
    drawn = PlaceOwnCard(t, images, pictures, entry, OwnRowLeft(static_cast<int>(i), ScaleX, ownLandlord),
                         SpecialTest::WholeCard) &&
            drawn;
  }
  drawn = ShowOwnHand(t, form, pictures) && drawn;
  // The cap keeps the loop over j within the entries of a full hand, however many values arrive.
  const int hidden = static_cast<int>(std::min<std::size_t>(dealt.size(), kMaxHandCards));
  for (int p = 1; p < kSeatCount; ++p) {
    t.Seats[p].count = kDealtCards;
    for (int j = 0; j < hidden; ++j) t.Seats[p].Cards[j].ind = j;
  }
  // PlaceOwnCard raised the card images, so the markers must be raised after them or the cards
  // would cover them.
  BringMarkersToFront(form);
  return drawn;
}

bool AddOwnExtraCards(TableState& t, mainwindow::MainForm& form, resources::PictureState& pictures,
                      float ScaleX, std::span<const std::uint32_t> extra) {
  SeatRecord& own = t.Seats[0];
  // The count jumps to the full hand, so entries 0..30 must already hold the deal and extra must
  // supply the remaining seven.
  own.count = kMaxHandCards;
  bool drawn = true;
  for (std::size_t i = 0; i < extra.size() && kDealtCards + i < kMaxHandCards; ++i) {
    // The first extra card takes entry and image 31, the seventh takes 37, and the loop bound
    // ignores an eighth.
    const int k = kDealtCards + static_cast<int>(i);
    CardEntry& entry = own.Cards[k];
    entry = {static_cast<cards::CardValue>(extra[i]), k};
    drawn = PlaceOwnCard(t, form.cards.cardImage0, pictures, entry, OwnRowLeft(k, ScaleX, true),
                         SpecialTest::FlagOnly) &&
            drawn;
  }
  drawn = ShowOwnHand(t, form, pictures) && drawn;
  t.inGame = true;
  return drawn;
}

}  // namespace table
