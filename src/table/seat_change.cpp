/*
 * Shows and hides the seat-change notice, a picture with a caption that a timer moves on. The
 * table state holds the step and whether the notice is shown.
 */
#include "table/seat_change.h"

namespace table {
namespace {

constexpr int kCaptionStepMs = 300;

}  // namespace

const std::array<QString, 4> ShuffleTexts = {
    QStringLiteral("正在随机换座中.."), QStringLiteral("正在随机换座中..."),
    QStringLiteral("正在随机换座中...."), QStringLiteral("正在随机换座中.....")};

void StartSeatChangeNotice(TableState& t, AnimationControls& animations) {
  animations.ImgShuffle.Visible = true;
  animations.LblShuffle.Visible = true;
  animations.ImgShuffle.ZOrder(0);
  animations.LblShuffle.ZOrder(0);
  animations.TimerShuffle.Interval = kCaptionStepMs;
  animations.TimerShuffle.Enabled = true;
  animations.LblShuffle.Caption = ShuffleTexts[0];
  t.shuffleShown = true;
  // Step 0 matches the caption just set, so the cycle begins in line with the label.
  t.shuffleStep = 0;
}

void HideSeatChange(TableState& t, AnimationControls& animations) {
  animations.LblShuffle.Visible = false;
  animations.ImgShuffle.Visible = false;
  // With this flag down, a start press does not start the seat-change animation.
  t.seatChangePending = false;
  t.shuffleShown = false;
}

}  // namespace table
