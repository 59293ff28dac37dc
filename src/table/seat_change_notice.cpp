/*
 * Brings the seat-change picture and caption to the front, starts the caption timer and sets the
 * step and the shown flag in the table state to match.
 */
#include "table/seat_change_notice.h"

#include <QString>

namespace table {
namespace {

constexpr int kShuffleStepMs = 300;

}  // namespace

void StartSeatChangeNotice(AnimationControls& animations, TableState& t) {
  animations.ImgShuffle.Visible = true;
  animations.LblShuffle.Visible = true;
  animations.ImgShuffle.ZOrder(0);
  animations.LblShuffle.ZOrder(0);
  animations.TimerShuffle.Interval = kShuffleStepMs;
  animations.TimerShuffle.Enabled = true;
  animations.LblShuffle.Caption = QString::fromUtf8(kShuffleTexts[0]);
  t.shuffleStep = 0;
  t.shuffleShown = true;
}

}  // namespace table
