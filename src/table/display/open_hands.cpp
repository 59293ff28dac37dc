/*
 * Shows the known cards of another seat face up beside that seat. ShowOpenHand takes their number
 * from KnownCards, ShowSeatMarkers sorts the entries and draws the faces, and LayoutSeatCards then
 * sets the images out in rows. Drawing reaches an image through the entry's ind, while the layout
 * uses the plain index 0..n-1, so both touch the same images only when the entries hold just those
 * inds.
 */
#include "table/display/open_hands.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "client/client.h"
#include "table/card_controls.h"
#include "table/display/card_faces.h"
#include "table/display/hand_order.h"
#include "table/display/table_markers.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "table/table_state.h"
#include "ui/table_bars.h"

namespace table {
namespace {

constexpr int kCardsPerRow = 13;

// The result sizes spans and bounds index loops, so a negative n becomes 0 and a too large one the
// full hand.
int OpenCount(int n) {
  return std::clamp(n, 0, kMaxHandCards);
}

// The left and top of row k of position p's open hand, each a whole number.
struct RowOrigin {
  double left;
  double top;
};

RowOrigin RowOf(const SeatControls& seats, const ui::TableBars& bars, int p, int k, float ScaleX,
                float ScaleY) {
  // A picture that does not exist counts as height 0, so the row still gets a place.
  const double headHeight = seats.Tou.Exists(0) ? seats.Tou[0].Height : 0;
  // In the default rounding mode a half goes to the even neighbour: 7.5 becomes 8 and 12.5 becomes
  // 12.
  const auto whole = [](double v) { return std::nearbyint(v); };
  switch (p) {
    case 1:
      // At ScaleY 1 the two 50s cancel out; at 0.8 they push the row down by 10.
      return {whole(10 * ScaleX),
              whole(headHeight + bars.ImageML.Top + 50 - 50 * ScaleY + 30 * k * ScaleY)};
    case 2:
      return {whole(10 * ScaleX), whole((115 + 30 * k) * ScaleX)};
    case 3: {
      const double shanLeft = seats.shanImage.Exists(3) ? seats.shanImage[3].Left : 0;
      return {whole(shanLeft - 12 * ScaleX), whole((115 + 30 * k) * ScaleX)};
    }
    // Stands for position 4, since LayoutSeatCards turns away positions outside 1..4 before asking
    // for a row.
    default: {
      const double shanLeft = seats.shanImage.Exists(4) ? seats.shanImage[4].Left : 0;
      return {whole(shanLeft + 70 * ScaleX),
              whole(headHeight + bars.ImageMR.Top + 50 - 50 * ScaleY + 30 * k * ScaleY)};
    }
  }
}

void HideEntries(forms::ControlArray<forms::Image>& images, std::span<const CardEntry> hand) {
  for (const CardEntry& entry : hand) {
    if (images.Exists(entry.ind)) images[entry.ind].Visible = false;
  }
}

}  // namespace

void HideOpenHand(const TableState& t, CardControls& cards, int p) {
  if (p < 1 || p > 4) return;
  const SeatRecord& seat = t.Seats[p];
  HideEntries(cards.cardImage(p),
              std::span(seat.Cards.data(), static_cast<std::size_t>(KnownCards(seat))));
}

bool ShowSeatMarkers(TableState& t, CardControls& cards, resources::PictureState& pictures, int p, int n) {
  if (p < 1 || p > 4) return true;
  SeatRecord& seat = t.Seats[p];
  auto& images = cards.cardImage(p);
  const std::span<CardEntry> hand(seat.Cards.data(), static_cast<std::size_t>(OpenCount(n)));
  // The images are hidden before any face changes, so a half-redrawn hand is not on view. Sorting
  // afterwards moves only values, so the same images come back.
  HideEntries(images, hand);
  SortHandOrder(hand);
  bool drawn = true;
  for (const CardEntry& entry : hand) {
    drawn = ShowCardFace(pictures, images, entry.ind, entry.value, FaceSize::Small, SpecialTest::FlagOnly) &&
            drawn;
    if (!images.Exists(entry.ind)) continue;
    images[entry.ind].Visible = false;
    // Raising the images in hand order leaves each card above the one before it.
    images[entry.ind].ZOrder(0);
    images[entry.ind].Visible = true;
  }
  return drawn;
}

void LayoutSeatCards(CardControls& cards, const SeatControls& seats, const ui::TableBars& bars, int p, int n,
                     float ScaleX, float ScaleY) {
  if (p < 1 || p > 4) return;
  auto& images = cards.cardImage(p);
  n = OpenCount(n);
  for (int i = 0; i < n; ++i) {
    if (images.Exists(i)) images[i].Visible = false;
  }
  for (int i = 0; i < n; ++i) {
    if (!images.Exists(i)) continue;
    // Card 30 lands in row 30 / 13 = 2 and column 30 - 26 = 4.
    const int row = i / kCardsPerRow;
    const int column = i - kCardsPerRow * row;
    const RowOrigin origin = RowOf(seats, bars, p, row, ScaleX, ScaleY);
    forms::Image& image = images[i];
    // Cards are 46 wide but step by 15, so the next card in the row covers all but a strip of this
    // one.
    image.Left = origin.left + 15 * column * ScaleX;
    image.Top = origin.top;
    image.ZOrder(0);
  }
  // Showing waits until all the images are placed, so none appears at its former spot.
  for (int i = 0; i < n; ++i) {
    if (!images.Exists(i)) continue;
    images[i].Visible = true;
    images[i].Width = 46 * ScaleX;
    images[i].Height = 61 * ScaleY;
  }
}

bool ShowOpenHand(TableState& t, Client& c, resources::PictureState& pictures, int p,
                  float ScaleX, float ScaleY) {
  // Seats[p] is read before the range checks of the two steps, so p must already be a valid
  // position.
  const int n = KnownCards(t.Seats[p]);
  const bool drawn = ShowSeatMarkers(t, c.table().cards(), pictures, p, n);
  // The markers come before the laid-out cards, which are raised over them.
  BringMarkersToFront(c);
  LayoutSeatCards(c.table().cards(), c.table().seats(), c.table().bars(), p, n, ScaleX, ScaleY);
  return drawn;
}

}  // namespace table
