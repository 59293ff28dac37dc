/*
 * Turns a player's decisions into mouse events on the table's widgets and reads the client's state
 * to tell what is asked. Cards go through PressCard and other controls through Click, so the
 * client's own handlers do the work. A failed ASSERT inside a void method leaves just that method,
 * so a caller has to look at HasFailure to learn of it.
 */
#include "table_player.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "server/play_rules.h"
#include "support/event_helpers.h"
#include "table/player/card_selection.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace {

constexpr int kPlayButton = 0;
constexpr int kHintButton = 1;
constexpr int kPassButton = 2;
constexpr int kNotShownAnswer = 1;
constexpr int kStartButton = 2;
// Somewhere inside every control the player clicks.
constexpr QPoint kInside{3, 3};

}  // namespace

bool TablePlayer::ShowHandAsked() const {
  return c_.table().state.showHandAsked && c_.table().play().tanpai_Image[kNotShownAnswer].Visible;
}

bool TablePlayer::CallAsked() const {
  return c_.table().state.callCardCountdownOn && c_.table().play().btnJiaofen.Visible;
}

bool TablePlayer::OwnTurn() const {
  return c_.table().state.turnActive && c_.table().state.canPlay;
}

bool TablePlayer::Following() const {
  return c_.table().state.formerType != 0;
}

void TablePlayer::AnswerShowHand(bool show) {
  Click(c_.table().play().tanpai_Image[show ? 0 : kNotShownAnswer]);
}

void TablePlayer::CallCard() {
  const table::OwnHandCards hand = table::OwnHandOf(c_);
  server::Hand held;
  // held keeps the hand's order, so held[i] is the card at position i and the loop below can press
  // the position it tested. That loop stops at the first match, which leaves one raised card if
  // none was raised before.
  for (int i = 0; i < hand.CardCount(); ++i) held.push_back(hand.CardAt(i));
  for (int i = 0; i < hand.CardCount(); ++i) {
    if (!server::MayCallCard(held, held[i])) continue;
    PressCard(i, Qt::LeftButton);
    break;
  }
  ASSERT_EQ(RaisedCount(), 1) << "the hand holds a card that may be called";
  Click(c_.table().play().btnJiaofen);
}

void TablePlayer::LeadLastCard() {
  // Needs a hand with at least one card; with five cards the last position is 4.
  const int last = table::OwnHandOf(c_).CardCount() - 1;
  PressCard(last, Qt::LeftButton);
  ASSERT_EQ(RaisedCount(), 1);
  PressCard(last, Qt::RightButton);
}

void TablePlayer::PlayHint() {
  Click(c_.table().play().Operation[kHintButton]);
  // Without a hint the hint button has passed already.
  if (OwnTurn() && RaisedCount() > 0) Click(c_.table().play().Operation[kPlayButton]);
}

void TablePlayer::Pass() {
  Click(c_.table().play().Operation[kPassButton]);
}

bool TablePlayer::PressStart() {
  const bool queuedBefore = c_.data.sendPending;
  Click(c_.table().play().AnNiu[kStartButton]);
  // A frame that was already queued before the click proves nothing, so sendPending counts only
  // when it went from false to true.
  return c_.table().play().AnNiuState[kStartButton] != 0 || (!queuedBefore && c_.data.sendPending);
}

int TablePlayer::RaisedCount() const {
  const table::OwnHandCards hand = table::OwnHandOf(c_);
  int raised = 0;
  for (int i = 0; i < hand.CardCount(); ++i) raised += hand.IsRaised(i) ? 1 : 0;
  return raised;
}

void TablePlayer::PressCard(int position, Qt::MouseButton button) {
  forms::Image* picture = table::OwnHandOf(c_).Picture(position);
  ASSERT_NE(picture, nullptr);
  SendMouse(picture->widget(), QEvent::MouseButtonPress, kInside, button);
  SendMouse(picture->widget(), QEvent::MouseButtonRelease, kInside, button);
}

void TablePlayer::Click(forms::Control& control) {
  ClickAt(control.widget(), kInside);
}
