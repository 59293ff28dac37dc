/*
 * Shows, hides and counts down the clock; what happens when the time is up is left to the caller.
 */
#include "table/player/countdown_clock.h"

#include <QString>

#include "platform/forms/color.h"
#include "table/table_state.h"

namespace table {
namespace {

constexpr int kRedFrom = 5;

}  // namespace

void ShowCountdownNumber(PlayControls& play, int secs) {
  play.Number.Caption = QString::number(secs);
  play.Number.ForeColor = secs > kRedFrom ? forms::RGB(0, 255, 0) : forms::RGB(255, 0, 0);
}

void HideClock(PlayControls& play) {
  play.Time_Img.Visible = false;
  play.Number.Visible = false;
}

bool CountdownSecond(TableState& t, PlayControls& play) {
  // From 1 the call shows 0 and still returns true; the next call returns false.
  if (t.countdownSecs <= 0) return false;
  --t.countdownSecs;
  ShowCountdownNumber(play, t.countdownSecs);
  return true;
}

}  // namespace table
