/*
 * Runs one press of the start button as a fixed chain of steps over the shared table state. A lost
 * connection is tested first and diverts to the hall before any ready state changes. Otherwise the
 * button's state entry decides: 0 lets the press through, and the press then changes it so that a
 * repeat stops early.
 */
#include "table/player/start_button.h"

#include "client/client.h"
#include "table/animation_controls.h"
#include "table/player/countdown_clock.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table/display/table_animations.h"
#include "table/player/table_button_pictures.h"
#include "table/table_reset.h"

namespace table {
namespace {

constexpr int kStartButton = 2;

bool ConnectionGone(Client& c) {
  if (c.Connected()) return false;
  // A hand whose session never came up keeps the table: the press runs as usual.
  return c.SessionUp() || !c.table().state.inGame;
}

void LeaveForHall(Client& c) {
  // A false flag lets the next ResetTableOnce do its work instead of returning at once.
  c.table().state.tableResetDone = false;
  c.ResetTableOnLeave();
  ResetSeatRecords2(c);
  ResetTableForNewRound(c);
  if (!c.FindHallWindow()) {
    c.platform().processEnd.End(0);
    return;
  }
  c.MinimizeTableWindow();
  c.RestoreHallWindow();
}

void ShowOwnReadyMark(Client& c) {
  forms::Image& mark = c.table().seats().OK[0];
  mark.Visible = true;
  mark.ZOrder(0);
}

void ResetTableOnce(Client& c) {
  if (c.table().state.tableResetDone) return;
  ResetTableForNewRound(c);
  ResetSeatRecords(c);
  c.table().state.tableResetDone = true;
}

}  // namespace

void PressStartButton(Client& c) {
  c.table().Hero().HideIfLoaded();
  c.table().Score().HideIfLoaded();
  if (ConnectionGone(c)) {
    LeaveForHall(c);
    return;
  }
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  // Cleared before the picture is loaded, because the picture choice reads it: with false the
  // start button gets entry 6, whatever roundNum is.
  t.firstStart = false;
  if (play.AnNiuState[kStartButton] != 0) return;
  LoadTableButtonPicture(c, kStartButton, false);
  ShowOwnReadyMark(c);
  t.readyCountdownOn = false;
  HideClock(play);
  // Any value but 0 makes a further press return at the test above, so the ready chain is not
  // started twice.
  play.AnNiuState[kStartButton] = -1;
  ResetTableOnce(c);
  // The ready chain sends the ready command on a later tick; the press itself sends nothing.
  c.table().events().StartPressed();
  if (t.seatChangePending && t.seatChangeAnnounced) {
    StartSeatChangeAnimation(c.table().animations(), t);
    t.seatChangePending = false;
  }
}

}  // namespace table
