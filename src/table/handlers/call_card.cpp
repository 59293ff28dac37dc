/*
 * Handles the calling of a card: a request starts a countdown at the calling seat, and later forms
 * show the card's back or its face. A request to the own seat also brings up the call button and
 * arms the timeout, while one to another seat only runs the clock. The countdown flags and seconds
 * live in the table state, outside these functions.
 */
#include "table/handlers/call_card.h"

#include "client/client.h"
#include "protocol/hand_messages.h"
#include "table/card_controls.h"
#include "table/display/card_faces.h"
#include "table/display/seat_position.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "table/display/turn_clock.h"

namespace table {
namespace {

constexpr int kCallSeconds = 10;
constexpr int kBossKeyCallSeconds = 1;
constexpr int kCardFaceCodes = 64;

// Where the clock stands while each position calls.
constexpr ClockSpot kCallClock[] = {{488, 400}, {128, 313}, {218, 128}, {688, 128}, {792, 313}};

void AskForCall(Client& c, const protocol::CallCard& call) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  const float sx = c.window.ScaleX;
  const float sy = c.window.ScaleY;
  t.readyCountdownOn = false;
  t.callCardCountdownOn = false;
  c.table().state.secondTicks = 0;
  // With the boss key active the countdown starts at 1 second instead of 10.
  t.countdownSecs = c.window.bossKeyActive ? kBossKeyCallSeconds : kCallSeconds;
  t.speakBubbleOn = true;
  // The result indexes kCallClock, so it has to stay within its five places.
  const int p = SeatPosition(call.seatBit, t.Seats[0].SeatBit);
  PlaceClockAtSpot(play, kCallClock[p], sx, sy);
  // Must follow the placing, since it compares the clock's present geometry with the cards. For
  // position 0 it returns at once.
  KeepClockOffOpenHand(play, t, c.table().cards(), p, sx, sy);
  if (p == 0) {
    play.Number.ForeColor = forms::RGB(0, 255, 0);
    ShowClockSeconds(play, t.countdownSecs);
    // The own seat gets the armed timeout and the call-card countdown; the branch below disarms
    // the timeout and runs the play countdown instead.
    t.turnTimeoutArmed = true;
    t.callCardCountdownOn = true;
    resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.CallButtonPic), "GIF",
                              play.btnJiaofen);
    play.btnJiaofen.Visible = true;
    play.btnJiaofen.Enabled = true;
    play.btnJiaofen.ZOrder(0);
    return;
  }
  // Another seat's clock only counts down: its end acts for nobody.
  ShowClockSeconds(play, t.countdownSecs);
  t.turnTimeoutArmed = false;
  t.playCountdownOn = true;
  play.Time_Img.ZOrder(0);
  play.Number.ZOrder(0);
}

void ShowCalledCard(Client& c, std::uint32_t calledCard) {
  PlayControls& play = c.table().play();
  play.imgBaopai.Visible = true;
  // The large faces are the resources numbered by their picture code; one shows a hand.
  const int code = PictureCode(static_cast<cards::CardValue>(calledCard));
  // Codes from 0 to 63 have a large face. With another code the image keeps its former picture,
  // but is still shown below.
  if (code >= 0 && code < kCardFaceCodes) resources::LoadResPictureUncached(code, "GIF", play.jiaopaoImage);
  play.jiaopaoImage.Visible = true;
  play.jiaopaoImage.ZOrder(0);
  c.table().state.speakBubbleOn = false;
  play.Time_Img.Visible = false;
  play.Number.Visible = false;
}

}  // namespace

void HandleCallCard(Client& c, const protocol::CallCard& call) {
  PlayControls& play = c.table().play();
  // Goes before the switch, because a request to the own seat shows the button again; after it,
  // that button would vanish at once.
  if (play.btnJiaofen.Visible) play.btnJiaofen.Visible = false;
  switch (call.form) {
    case protocol::CallCardForm::Request:
      AskForCall(c, call);
      break;
    case protocol::CallCardForm::CardCovered:
      resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.SpecialCardPic), "GIF",
                                play.jiaopaoImage);
      play.jiaopaoImage.Visible = true;
      play.jiaopaoImage.ZOrder(0);
      break;
    case protocol::CallCardForm::CardRevealed:
      ShowCalledCard(c, call.calledCard);
      break;
    case protocol::CallCardForm::Other:
      break;
  }
}

}  // namespace table
