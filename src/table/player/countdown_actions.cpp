/*
 * Acts for the player once CountdownSecond reports that the turn or ready time is up. A forced
 * card goes through the same PlaySelectedCards as a right press, so it is checked and sent in the
 * same way. Both actions end by clearing their countdown switch, which stops the main loop from
 * running that step again.
 */
#include "table/player/countdown_actions.h"

#include "client/client.h"
#include "protocol/session_messages.h"
#include "resources/picture_loader.h"
#include "table/animation_controls.h"
#include "table/display/table_animations.h"
#include "table/player/card_selection.h"
#include "table/player/countdown_clock.h"
#include "table/player/play_controls.h"
#include "table/player/turn_buttons.h"
#include "table/table.h"
#include "table/table_reset.h"

namespace table {
namespace {

constexpr int kUsedStartButtonPicture = 6;

void CountTimedOutTurn(Client& c) {
  TableState& t = c.table().state;
  if (c.window.bossKeyFlag) return;
  ++t.timeoutCount;
  // A limit of 0 or less switches the rule off. With a limit of 3, two timed-out turns go by and
  // the third calls TurnsRanOut.
  if (t.timeoutLimit <= 0 || t.timeoutCount < t.timeoutLimit) return;
  c.table().events().TurnsRanOut();
}

// Lowers every raised card and plays the last card of the hand alone, when it has a picture.
void PlayLastCard(Client& c) {
  OwnHandCards hand = OwnHandOf(c);
  const int last = hand.CardCount() - 1;
  if (last < 0) return;
  // PlaySelectedCards takes every raised card, so one left standing would join the last card in
  // the play.
  hand.LowerAll();
  if (!hand.Picture(last)) return;
  hand.LiftCard(last);
  PlaySelectedCards(c);
}

}  // namespace

void TurnTimedOut(Client& c) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  HideTurnButtons(play, false);
  if (t.turnTimeoutArmed) {
    CountTimedOutTurn(c);
    if (!t.mustPlay) {
      SendPass(c);
    } else {
      PlayLastCard(c);
    }
  }
  // This must follow the pass or the play: PlaySelectedCards sends nothing once canPlay is false.
  t.canPlay = false;
  HideClock(play);
  t.countdownSecs = c.window.defaultCountdown;
  t.playCountdownOn = false;
}

void ReadyTimedOut(Client& c) {
  TableState& t = c.table().state;
  HideClock(c.table().play());
  if (!t.tableResetDone) {
    resources::LoadResPicture(c.pictures,
                              resources::PictureId(c.pictures.TableButtonPics[kUsedStartButtonPicture]),
                              "GIF", c.table().play().AnNiu[2]);
    c.table().play().AnNiuState[2] = -1;
    ResetTableForNewRound(c);
    ResetSeatRecords(c);
    t.tableResetDone = true;
  }
  c.table().events().ReadyCountdownRanOut();
  protocol::CommandFrame ready = protocol::MakeReadyFrame(t.Seats[0].SeatBit);
  c.SendCommand(ready);
  if (t.seatChangePending && t.seatChangeAnnounced) {
    StartSeatChangeAnimation(c.table().animations(), t);
    t.seatChangePending = false;
  }
  t.readyCountdownOn = false;
}

}  // namespace table
