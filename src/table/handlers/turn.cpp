/*
 * Carries one turn message through the table. Old bubbles and buttons go first, then a pass is
 * shown, the own turn opened, the clock moved, the played cards drawn and the countdown started.
 * The steps share TableState: turnActive is cleared at the start, set by MoveClock for the own
 * position and cleared again at the end when nobody is to act. Positions come from SeatPosition,
 * with 0 as the own seat.
 */
#include "table/handlers/turn.h"

#include "client/client.h"
#include "platform/forms/form.h"
#include "protocol/turn_messages.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/player/play_sounds.h"
#include "table/display/played_cards.h"
#include "table/display/seat_position.h"
#include "table/display/step_back.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "table/display/turn_clock.h"

namespace table {
namespace {

constexpr int kPlayButton = 0;
constexpr int kHintButton = 1;
constexpr int kPassButton = 2;
// OpenOwnTurn shows the buttons for trick states below this value, so it relies on the numeric
// order of the protocol's states.
constexpr int kNoButtons = protocol::kTrickNoTurn;

// Where the clock stands on each position's turn.
constexpr ClockSpot kTurnClock[] = {{488, 400}, {128, 313}, {218, 128}, {698, 128}, {792, 313}};

bool ClearsTable(std::uint8_t trickState) {
  return trickState == protocol::kTrickLead || trickState == protocol::kTrickNoTurn;
}

bool ResetsPlayToBeat(std::uint8_t trickState) {
  return ClearsTable(trickState) || trickState == protocol::kTrickReset;
}

// The pass bubble of a seat, or its shown play hidden, when the seat passed.
void ShowPass(Client& c, int p) {
  TableState& t = c.table().state;
  if (t.PlayShown[p].count > 0 && t.PlayShown[p].count < kMaxHandCards) {
    HidePlayArea(c.table().cards().cardImage(p), t.PlayShown[p]);
  }
  // HandleTurn has already counted the current message, so the first one counted shows no bubble
  // even though it carries no cards.
  if (t.turnPromptCount == 1 || p == 0 || !c.table().seats().Speak.Exists(p)) return;
  forms::Image& bubble = c.table().seats().Speak[p];
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.SpeakBubblePics[p]), "GIF", bubble);
  bubble.Visible = true;
  bubble.ZOrder(0);
}

// The own play area becomes the previous play.
void ClearOwnPlayArea(TableState& t, forms::ControlArray<forms::Image>& images) {
  // The old previous play must be hidden while its record still lists its images; the copy below
  // overwrites that list.
  HidePlayArea(images, t.PlayPrev[0]);
  t.PlayPrev[0].count = t.PlayShown[0].count;
  HidePlayArea(images, t.PlayShown[0]);
  for (int j = 0; j < t.PlayShown[0].count && j < kMaxHandCards; ++j) {
    t.PlayPrev[0].images[j] = t.PlayShown[0].images[j];
  }
}

void ShowTurnButtons(Client& c, std::uint8_t trickState) {
  TableState& t = c.table().state;
  const bool lead = trickState == protocol::kTrickLead;
  t.mustPlay = lead;
  // Hints and the lead group belong to a single turn, so they restart here, ahead of the return
  // for missing buttons.
  t.hints.HintCount = 0;
  t.hints.hintIndex = 0;
  t.hints.hintsBuilt = false;
  t.leadGroupIndex = 0;
  auto& op = c.table().play().Operation;
  if (!op.Exists(kPlayButton) || !op.Exists(kHintButton) || !op.Exists(kPassButton)) return;
  for (const int i : {kPlayButton, kHintButton, kPassButton}) {
    op[i].Enabled = true;
    op[i].ZOrder(0);
    op[i].Visible = true;
  }
  const double width = op[kPlayButton].Width;
  // The buttons run from right to left with a gap of 0.3 widths. At scale 1 and width 80, a
  // following turn puts play at 556, hint at 556 - 104 = 452 and pass at 348; a lead puts play at
  // 526 and hint at 422, with no pass button.
  op[kPlayButton].Left = (lead ? 526 : 556) * c.window.ScaleX;
  op[kHintButton].Left = op[kPlayButton].Left - 1.3 * width;
  if (lead) {
    op[kPassButton].Enabled = false;
    op[kPassButton].Visible = false;
  } else {
    op[kPassButton].Left = op[kHintButton].Left - 1.3 * width;
  }
}

// The own turn; false when its check byte is 0 and the frame ends here.
bool OpenOwnTurn(Client& c, const protocol::Turn& turn) {
  TableState& t = c.table().state;
  t.optcheck = turn.optcheck;
  ClearOwnPlayArea(t, c.table().cards().cardImage0);
  // HandleTurn resets this too, but a zero optcheck ends the message before it gets there.
  if (ClearsTable(turn.trickState)) t.formerType = 0;
  if (t.optcheck == 0) return false;
  if (turn.trickState < kNoButtons) ShowTurnButtons(c, turn.trickState);
  return true;
}

void MoveClock(Client& c, int q) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  // The timeout is armed only for the own turn; a turn passing to another position disarms it.
  t.turnTimeoutArmed = q == 0;
  // Brought to the front at the end of the turn, over the play.
  SetClockPlace(play, kTurnClock[q].left * c.window.ScaleX, kTurnClock[q].top * c.window.ScaleY, c.window.ScaleX,
                c.window.ScaleY);
  KeepClockOffOpenHand(play, t, c.table().cards(), q, c.window.ScaleX, c.window.ScaleY);
  if (q == 0) {
    t.turnActive = true;
    t.canPlay = true;
  }
}

}  // namespace

void HandleTurn(Client& c, const protocol::Turn& turn) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  for (int k = 1; k < kSeatCount; ++k) {
    if (c.table().seats().Speak.Exists(k)) c.table().seats().Speak[k].Visible = false;
  }
  ++t.turnPromptCount;
  for (const int i : {kPlayButton, kHintButton, kPassButton}) {
    if (play.Operation.Exists(i) && play.Operation[i].Visible) play.Operation[i].Visible = false;
  }
  t.turnActive = false;
  const std::uint8_t own = t.Seats[0].SeatBit;
  const int p = SeatPosition(turn.actedSeatBit, own);
  if (ClearsTable(turn.trickState)) {
    // Comes before ShowPlay, so the cards of this message are not hidden along with the old ones.
    for (int k = 0; k < kSeatCount; ++k) HidePlayArea(c.table().cards().cardImage(k), t.PlayShown[k]);
  }
  if (turn.playedCards.empty()) ShowPass(c, p);
  // When this returns early, the clock, the countdown and the cards of the message are left
  // untouched, because their steps come later.
  if (turn.turnSeatBit == own && !OpenOwnTurn(c, turn)) return;
  MoveClock(c, SeatPosition(turn.turnSeatBit, own));
  if (!turn.playedCards.empty()) {
    PlayCardsSound(c, p, turn.playType);
    DrawOrStepBack(c,
                   [&] { return ShowPlay(t, c, c.pictures, c.window.ScaleX, c.window.ScaleY, p, turn); });
  }
  t.playCountdownOn = true;
  // The server's seconds apply only while the window is in its normal state; a minimized or
  // maximized window counts down from defaultCountdown.
  t.countdownSecs =
      c.tableWindow().WindowState == forms::WindowState::Normal ? turn.turnSeconds : c.window.defaultCountdown;
  play.Number.ForeColor = forms::RGB(0, 255, 0);
  ShowClockSeconds(play, t.countdownSecs);
  BringClockToFront(play);
  if (ResetsPlayToBeat(turn.trickState)) t.formerType = 0;
  // MoveClock may have set turnActive for the own position, so this has to come after it.
  if (turn.trickState == protocol::kTrickNoTurn) t.turnActive = false;
}

}  // namespace table
