/*
 * Places the turn clock, which is a picture and a seconds label that have to move together. Every
 * move goes through SetClockPlace, which derives the label's place from the picture's; the other
 * placing functions add scaling, stacking or the way round an open hand.
 */
#include "table/display/turn_clock.h"

#include <QRect>
#include <QString>
#include <algorithm>

#include "platform/forms/stacking.h"

namespace table {
namespace {

// Between an open hand and a clock moved below it, in design pixels.
constexpr double kClockGap = 4;

}  // namespace

void SetClockPlace(PlayControls& play, double left, double top, float ScaleX, float ScaleY) {
  play.Time_Img.Left = left;
  play.Time_Img.Top = top;
  // At scale 1 a clock at (488, 400) puts its label at (528, 402).
  play.Number.Left = play.Time_Img.Left + 40 * ScaleX;
  play.Number.Top = play.Time_Img.Top + 2 * ScaleY;
}

void PlaceClock(PlayControls& play, double left, double top, float ScaleX, float ScaleY) {
  SetClockPlace(play, left, top, ScaleX, ScaleY);
  BringClockToFront(play);
}

void BringClockToFront(PlayControls& play) {
  forms::Control* const clock[] = {&play.Time_Img, &play.Number};
  forms::RaiseInOrder(clock);
}

void PlaceClockAtSpot(PlayControls& play, ClockSpot spot, float ScaleX, float ScaleY) {
  PlaceClock(play, spot.left * ScaleX, spot.top * ScaleY, ScaleX, ScaleY);
}

void KeepClockOffOpenHand(PlayControls& play, const TableState& t, CardControls& cards, int p, float ScaleX,
                          float ScaleY) {
  // The range test comes first because p indexes SeatShowsCards. Position 0 is left alone.
  if (p < 1 || p >= kSeatCount || !t.SeatShowsCards[p]) return;
  // Measures where the clock stands now, so it has to be placed before this call.
  const QRect clock = play.Time_Img.widget()->geometry().united(play.Number.widget()->geometry());
  auto& images = cards.cardImage(p);
  bool covers = false;
  double handBottom = 0;
  for (int i = 0; i < KnownCards(t.Seats[p]); ++i) {
    if (!images.Exists(i) || !images[i].Visible) continue;
    covers = covers || images[i].widget()->geometry().intersects(clock);
    // Takes the lowest edge of all visible cards, not just of those under the clock. With that
    // edge at 190 and scale 1, the clock moves to 194 and its label to 196.
    handBottom = std::max(handBottom, images[i].Top + images[i].Height);
  }
  if (covers) SetClockPlace(play, play.Time_Img.Left, handBottom + kClockGap * ScaleY, ScaleX, ScaleY);
}

void ShowClockSeconds(PlayControls& play, int seconds) {
  play.Number.Caption = QString::number(seconds);
  play.Time_Img.Visible = true;
  play.Number.Visible = true;
}

}  // namespace table
