/*
 * Brings the table back to its state before a hand, in two independent routines that work on the
 * shared table state and report through its events. ResetSeatRecords empties the card records and
 * ends the hand; ResetTableForNewRound restores the display, the layout and the per-hand counters.
 * The second zeroes the seats' counts too, but leaves their picture indexes and inGame alone, so a
 * caller that needs those cleared must run the first as well. The seat, card and play controls and
 * the bars must be attached before the second runs.
 */
#include "table/table_reset.h"

#include <cmath>

#include "client/client.h"
#include "table/card_controls.h"
#include "table/control_arrays.h"
#include "table/player/countdown_clock.h"
#include "table/handlers/seat_clearing.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "ui/table_bars.h"

namespace table {
namespace {

struct DesignPoint {
  int x, y;
};

// The play-area anchors of positions 0 (own, bottom), 1 (left), 2 (top left), 3 (top right) and
// 4 (right), in pixels of the 1024 x 768 design.
constexpr DesignPoint kPlayAnchors[kSeatCount] = {{570, 440}, {400, 400}, {400, 190}, {800, 190}, {800, 400}};
constexpr int kCardBaseTop = 546;
constexpr double kOwnCardWidth = 90;
constexpr double kOwnCardHeight = 120;
constexpr double kLandlordMarkerWidth = 50;
constexpr double kLandlordMarkerHeight = 59;
// The multiplier display, placed without the scale: above the bottom bar at the left edge.
constexpr double kMultiplierAboveBar = 40;
constexpr double kMultiplierLeft = 5;
constexpr double kFigureDown = 5;
constexpr double kFigureRight = 45;

// Stored coordinates are whole numbers, a half going to the even neighbour.
int Stored(double value) {
  // Relies on the default rounding mode. At a scale of 0.75, 570 becomes 427.5 and is stored as
  // 428, while 190 becomes 142.5 and is stored as 142.
  return static_cast<int>(std::nearbyint(value));
}

void Hide(forms::Control& control) {
  control.Visible = false;
}

// The label takes its place from the picture, so the picture has to be moved first. With the
// bottom bar at 700 the picture goes to 660 and the label to 665, at Left 50.
void PlaceMultiplier(PlayControls& play, const ui::TableBars& bars) {
  play.imgBeishu.Top = bars.imgDilan.Top - kMultiplierAboveBar;
  play.imgBeishu.Left = kMultiplierLeft;
  play.lblBeishu.Top = play.imgBeishu.Top + kFigureDown;
  play.lblBeishu.Left = play.imgBeishu.Left + kFigureRight;
  play.lblBeishu.ZOrder(0);
  play.lblBeishu.Caption = QStringLiteral("1");
}

}  // namespace

void ResetSeatRecords(Client& c) {
  for (SeatRecord& seat : c.table().state.Seats) {
    for (CardEntry& card : seat.Cards) card.ind = -1;
    seat.count = 0;
    seat.known = 0;
  }
  c.table().state.seatEventCount = 0;
  c.table().state.inGame = false;
  c.table().events().SeatRecordsReset();
}

void ResetTableForNewRound(Client& c, OwnCardImages own) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  SeatControls& seats = c.table().seats();
  const double scale = c.window.ScaleX;
  HideSpeechBubbles(seats);
  c.table().events().RoundResetStarting();
  for (int p = 0; p < kSeatCount; ++p) {
    t.Seats[p].anchorX = Stored(kPlayAnchors[p].x * scale);
    t.Seats[p].anchorY = Stored(kPlayAnchors[p].y * c.window.ScaleY);
  }
  t.cardBaseTop = Stored(kCardBaseTop * c.window.ScaleY);
  ForEachElement(seats.tishi, 1, 4, Hide);
  ForEachElement(c.table().cards().cardImage0, 0, kMaxHandCards - 1, [&c, own](forms::Image& card) {
    // With LeftToTheDeal the images keep their visibility but are still enabled and sized below,
    // so the deal need not do that.
    if (own == OwnCardImages::Hidden) card.Visible = false;
    card.Enabled = true;
    card.Width = static_cast<float>(kOwnCardWidth * c.window.ScaleX);
    card.Height = static_cast<float>(kOwnCardHeight * c.window.ScaleY);
  });
  // Starts at position 1, since hiding the own cards here would override the choice passed in own.
  for (int p = 1; p < kSeatCount; ++p) ForEachElement(c.table().cards().cardImage(p), 0, kMaxHandCards - 1, Hide);
  ForEachElement(seats.shanImage, 1, 4, Hide);
  ForEachElement(play.Operation, 0, 5, Hide);
  seats.imgDizhu.Stretch = true;
  seats.imgDizhu.Width = static_cast<float>(kLandlordMarkerWidth * c.window.ScaleX);
  seats.imgDizhu.Height = static_cast<float>(kLandlordMarkerHeight * c.window.ScaleY);
  HideClock(play);
  // Whatever settles from here on is the coming hand's, even when its hand start never arrives.
  t.settlementParts.NewHand();
  seats.imgDizhu.Visible = false;
  t.PlayShown = {};
  t.PlayPrev = {};
  t.callCardCountdownOn = false;
  // Ticks left from a countdown that was cut off would otherwise count towards the first second of
  // the next one.
  c.table().state.secondTicks = 0;
  for (int p = 1; p < kSeatCount; ++p) t.PlayLayoutN[p] = 0;
  t.speakBubbleSeat = 0;
  c.ResetReconnectCount();
  t.turnPromptCount = 0;
  for (SeatRecord& seat : t.Seats) {
    seat.count = 0;
    seat.known = 0;
  }
  PlaceMultiplier(play, c.table().bars());
  for (int p = 1; p < kSeatCount; ++p) {
    t.SeatShowsCards[p] = false;
    t.SeatImageBase[p] = 0;
  }
  play.jiaopaoImage.Visible = false;
  ForEachElement(play.lbfont, 0, 2, Hide);
  // With any other multiple the wealth label and picture keep their text and visibility through
  // the reset.
  if (t.isWealthMutiple == 0) {
    play.lbwealth.Caption = QStringLiteral("1");
    play.lbwealth.Visible = false;
    play.Imgwealth.Visible = false;
  }
  // Stays the last step, so that listeners find the counters, plays and controls already reset.
  c.table().events().RoundReset();
}

}  // namespace table
