/*
 * Turns mouse presses on the own hand and the table into raised cards and plays. The left button
 * only moves a picture; PlaySelectedCards later reads the raised pictures as the selection through
 * OwnHandOf. Right presses get there only while OwnTurnOpen holds, but a timed-out turn calls
 * PlaySelectedCards without that test, so its own canPlay check decides whether a frame goes out.
 */
#include "table/player/card_selection.h"

#include "client/client.h"
#include "platform/forms/input_codes.h"
#include "table/card_controls.h"
#include "table/display/refused_play_notice.h"
#include "table/player/countdown_clock.h"
#include "table/player/play_choice.h"
#include "table/player/play_controls.h"
#include "table/player/play_sounds.h"
#include "table/player/turn_buttons.h"
#include "table/table.h"
#include "ui/program_windows.h"

namespace table {
namespace {

using forms::kLeftButton;
using forms::kRightButton;

bool OwnTurnOpen(const TableState& t) {
  return t.turnActive && t.canPlay;
}

}  // namespace

// The result holds references to the seat record and the picture array, so it must not outlive the
// table. It takes cardBaseTop by value and keeps measuring against that line if the state changes
// later.
OwnHandCards OwnHandOf(Client& c) {
  return OwnHandCards(c.table().state.Seats[0], c.table().cards().cardImage0, c.table().state.cardBaseTop);
}

void cardImage0_MouseDown(Client& c, int Index, int Button) {
  if (Button == kRightButton) {
    if (!OwnTurnOpen(c.table().state) || !c.LoggedIn()) return;
    // A play attempt by hand restarts the count of timed-out turns, even when the play is then
    // refused.
    c.table().state.timeoutCount = 0;
    PlaySelectedCards(c);
    return;
  }
  if (Button != kLeftButton) return;
  const OwnHandCards::Toggle toggled = OwnHandOf(c).ToggleImage(Index);
  if (toggled == OwnHandCards::Toggle::NotInHand) return;
  PlayTableSound(
      c.sound, c.sound.PkSoundDir + (toggled == OwnHandCards::Toggle::Raised ? "sys020.wav" : "sys030.wav"));
}

void Pic1_MouseDown(Client& c, int Button) {
  const ui::ProgramWindows w = c.programWindows();
  for (forms::AnyWindow* window : {w.huifu, w.Talk}) {
    if (window) window->HideIfLoaded();
  }
  if (Button == kRightButton && OwnTurnOpen(c.table().state)) {
    // A play refused for want of the login leaves the score sheets up.
    if (!c.LoggedIn()) return;
    c.table().state.timeoutCount = 0;
    PlaySelectedCards(c);
  }
  for (forms::AnyWindow* window : {w.Score, w.Hero}) {
    if (window) window->HideIfLoaded();
  }
}

void Pic2_MouseDown(Client& c, int Button) {
  if (Button == kRightButton && OwnTurnOpen(c.table().state)) PlaySelectedCards(c);
}

void PlaySelectedCards(Client& c) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  // The count is limited before it becomes a span length: -1 gives an empty span, where the
  // unsigned conversion would give a huge one.
  const int formerCount = std::clamp(t.formerCount, 0, kMaxHandCards);
  const PlayChoice choice = ChoosePlay(OwnHandOf(c).RaisedCards(), static_cast<cards::PlayType>(t.formerType),
                                       std::span(t.FormerCards).first(formerCount));
  switch (choice.verdict) {
    case PlayVerdict::NothingRaised:
      return;
    case PlayVerdict::NotAPlay:
      ShowRefusedPlayNotice(c, true);
      return;
    case PlayVerdict::TooWeak:
      ShowRefusedPlayNotice(c, false);
      return;
    case PlayVerdict::Play:
      break;
  }
  // Refused plays have returned above, with the clock running and the cards still raised. From
  // here the turn closes on the screen even if canPlay stops the send.
  t.countdownSecs = c.window.defaultCountdown;
  t.turnActive = false;
  t.playCountdownOn = false;
  HideClock(play);
  HideTurnButtons(play, true);
  if (!t.canPlay) return;
  // With turnActive and canPlay both down, a further right press fails OwnTurnOpen, so the same
  // turn is not answered twice.
  t.canPlay = false;
  protocol::PlayOrPass answer = choice.play;
  answer.seatBit = t.Seats[0].SeatBit;
  protocol::CommandFrame frame = protocol::MakePlayOrPassFrame(answer);
  c.SendCommand(frame);
  HideRefusedPlayNotice(c);
}

}  // namespace table
