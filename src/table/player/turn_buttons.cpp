/*
 * Carries out the clicks on the buttons below the own hand and loads their hover pictures.
 * Operation_Click checks the login and, for play, hint and pass, whether a play is allowed, then
 * hands over to one action. Hint and Pass share the steps that send the pass and close the turn on
 * the screen. The previous-trick view swaps two lists of card images, and the handler of
 * Timerformer swaps them back.
 */
#include "table/player/turn_buttons.h"

#include "client/client.h"
#include "cards/hand_queries.h"
#include "protocol/turn_messages.h"
#include "resources/picture_loader.h"
#include "table/card_controls.h"
#include "table/player/card_selection.h"
#include "table/control_arrays.h"
#include "table/player/countdown_clock.h"
#include "table/player/play_controls.h"
#include "table/player/play_sounds.h"
#include "table/display/refused_play_notice.h"
#include "table/table.h"

namespace table {
namespace {

constexpr int kPlay = 0;
constexpr int kHint = 1;
constexpr int kPass = 2;
constexpr int kPreviousTrick = 4;
constexpr int kLowerAll = 5;
constexpr int kTurnButtons = 3;

std::span<const int> PlayImages(const PlayArea& area) {
  // A negative count gives an empty span and one above 38 is cut to 38, so the span stays inside
  // the image array.
  return std::span(area.images).first(std::clamp(area.count, 0, kMaxHandCards));
}

void ShowButtonPicture(Client& c, forms::Image& button, int element) {
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.PlayButtonPics[element]), "GIF",
                            button);
}

// Ends the own turn on the screen after a pass: no clock, no turn, no turn buttons.
void CloseTurnAfterPass(Client& c) {
  PlayControls& play = c.table().play();
  c.table().state.playCountdownOn = false;
  HideClock(play);
  c.table().state.turnActive = false;
  HideTurnButtons(play, false);
  OwnHandOf(c).LowerAll();
  for (int i = 0; i < kTurnButtons; ++i) {
    if (!play.Operation.Exists(i)) continue;
    play.Operation[i].Enabled = false;
    // The entries of the turn buttons lie three apart, so the pass button (2) returns to entry 6.
    ShowButtonPicture(c, play.Operation[i], 3 * i);
  }
}

void Hint(Client& c) {
  TableState& t = c.table().state;
  PlayTableSound(c.sound, c.sound.PkSoundDir + "sys110.wav");
  OwnHandCards hand = OwnHandOf(c);
  hand.LowerAll();
  // With formerType 0 there is no play to follow, so a group to lead is selected and no hint list
  // is needed.
  if (t.formerType == 0) {
    cards::SelectLeadGroup(hand);
    return;
  }
  // The list is built at the first hint and kept, so each further click moves on to another hint.
  // While the flag stays set, a changed former play would still be answered from the old list.
  if (!t.hints.hintsBuilt) {
    const int formerCount = std::clamp(t.formerCount, 0, kMaxHandCards);
    cards::BuildPlayHints(t.hints, hand, static_cast<cards::PlayType>(t.formerType),
                          std::span(t.FormerCards).first(formerCount));
    t.hints.hintsBuilt = true;
  }
  // Without a single hint the click ends the turn as a pass.
  if (t.hints.HintCount == 0) {
    CloseTurnAfterPass(c);
    SendPass(c);
    HideRefusedPlayNotice(c);
    return;
  }
  for (const std::int32_t position : cards::NextHint(t.hints)) hand.LiftCard(position);
}

void Pass(Client& c) {
  PlayTableSound(c.sound, c.sound.PkSoundDir + "sys080.wav");
  SendPass(c);
  CloseTurnAfterPass(c);
}

// Shows the plays of every position from one list and hides them from the other.
void SwapPlays(Client& c, const std::array<PlayArea, kSeatCount>& hide,
               const std::array<PlayArea, kSeatCount>& show) {
  for (int p = 0; p < kSeatCount; ++p) {
    forms::ControlArray<forms::Image>& images = c.table().cards().cardImage(p);
    // Hiding comes before showing, so an image that stands in both lists ends up visible.
    for (const int m : PlayImages(hide[p])) {
      if (images.Exists(m)) images[m].Visible = false;
    }
    for (const int m : PlayImages(show[p])) {
      if (!images.Exists(m)) continue;
      images[m].Visible = true;
      // The images come to the front in list order, so a later card lies over the earlier ones.
      images[m].ZOrder(0);
    }
  }
}

void PreviousTrick(Client& c) {
  TableState& t = c.table().state;
  if (!t.inGame || !t.prevTrickAllowed) return;
  // A second click during the view returns at the test above; Timerformer_Timer sets the flag
  // again.
  t.prevTrickAllowed = false;
  SwapPlays(c, t.PlayShown, t.PlayPrev);
  c.table().play().Timerformer.Enabled = true;
}

}  // namespace

void HideTurnButtons(PlayControls& play, bool disable) {
  ForEachElement(play.Operation, 0, kTurnButtons - 1, [disable](forms::Image& button) {
    button.Visible = false;
    if (disable) button.Enabled = false;
  });
}

void SendPass(Client& c) {
  protocol::PlayOrPass pass;
  pass.seatBit = c.table().state.Seats[0].SeatBit;
  pass.answer = protocol::kPassAnswer;
  protocol::CommandFrame frame = protocol::MakePlayOrPassFrame(pass);
  c.SendCommand(frame);
}

void Operation_Click(Client& c, int Index) {
  TableState& t = c.table().state;
  if (!c.LoggedIn()) return;
  // This runs ahead of the canPlay test, so a click on pass stops the clock even when no pass is
  // sent.
  if (Index == kPass) {
    t.countdownSecs = c.window.defaultCountdown;
    t.playCountdownOn = false;
    HideClock(c.table().play());
  }
  HideRefusedPlayNotice(c);
  if (Index <= kPass) {
    if (!t.canPlay) return;
    t.timeoutCount = 0;
  }
  switch (Index) {
    case kPlay:
      PlaySelectedCards(c);
      break;
    case kHint:
      Hint(c);
      break;
    case kPass:
      Pass(c);
      break;
    case kPreviousTrick:
      PreviousTrick(c);
      break;
    case kLowerAll:
      OwnHandOf(c).LowerAll();
      break;
    default:
      break;
  }
}

void Operation_MouseMove(Client& c, int Index) {
  std::array<bool, 6>& hover = c.table().state.OperationHover;
  if (Index < 0 || Index >= static_cast<int>(hover.size()) || hover[Index]) return;
  hover[Index] = true;
  forms::ControlArray<forms::Image>& buttons = c.table().play().Operation;
  if (buttons.Exists(Index)) {
    // The spacing changes from three entries to two after the turn buttons: buttons 0 to 2 hover
    // with 1, 4 and 7, buttons 3 to 5 with 10, 12 and 14.
    ShowButtonPicture(c, buttons[Index], Index < kTurnButtons ? 3 * Index + 1 : 2 * Index + 4);
  }
}

void Timerformer_Timer(Client& c) {
  // Stopping the timer here makes it fire once per view.
  c.table().play().Timerformer.Enabled = false;
  SwapPlays(c, c.table().state.PlayPrev, c.table().state.PlayShown);
  c.table().state.prevTrickAllowed = true;
}

}  // namespace table
