/*
 * Drives two timer animations over the table: a run of three pictures that ends by itself, and a
 * caption that cycles until other code stops it. The start functions set the first picture or text
 * and enable the timer, and the tick functions do the rest. The picture run keeps its position in
 * the timer's Tag, the caption in shuffleStep of the table state.
 */
#include "table/display/table_animations.h"

#include <QString>
#include <array>

#include "table/table_state.h"

namespace table {

namespace {

constexpr int kLotteryPictureMs = 1500;
constexpr int kShuffleStepMs = 300;

void HideLotteryPictures(AnimationControls& a) {
  for (int i = 0; i <= 2; ++i) a.Picture_ani[i].Visible = false;
}

}  // namespace

// The extern declaration in the header gives this array external linkage; without it a const
// object at namespace scope would be local to this source file.
const std::array<QString, 4> ShuffleTexts{
    QStringLiteral("正在随机换座中.."), QStringLiteral("正在随机换座中..."),
    QStringLiteral("正在随机换座中...."), QStringLiteral("正在随机换座中.....")};

void StartLotteryAnimation(AnimationControls& a, TableState& table) {
  a.Picture_ani[0].ZOrder(0);
  a.Picture_ani[0].Visible = true;
  table.lotteryAnimOn = true;
  a.Timer_ani.Interval = kLotteryPictureMs;
  a.Timer_ani.Enabled = true;
  a.Timer_ani.Tag = QStringLiteral("0");
}

void StopLotteryAnimation(AnimationControls& a, TableState& table) {
  HideLotteryPictures(a);
  a.Timer_ani.Enabled = false;
  a.Timer_ani.Tag = QStringLiteral("0");
  table.lotteryAnimOn = false;
}

void Timer_ani_Timer(AnimationControls& a, TableState& table) {
  HideLotteryPictures(a);
  // Tag holds the index of the picture on show as text: ticks turn "0" into 1 and then 2, and the
  // third tick reaches 3 and stops the timer.
  const int shown = a.Timer_ani.Tag.value().toInt() + 1;
  a.Timer_ani.Tag = QString::number(shown);
  if (shown <= 2) {
    a.Picture_ani[shown].Visible = true;
    a.Picture_ani[shown].ZOrder(0);
  } else {
    a.Timer_ani.Enabled = false;
    table.lotteryAnimOn = false;
  }
}

void StartSeatChangeAnimation(AnimationControls& a, TableState& table) {
  a.ImgShuffle.Visible = true;
  a.ImgShuffle.ZOrder(0);
  a.LblShuffle.Visible = true;
  a.LblShuffle.ZOrder(0);
  a.TimerShuffle.Interval = kShuffleStepMs;
  a.TimerShuffle.Enabled = true;
  a.LblShuffle.Caption = ShuffleTexts[0];
  table.shuffleStep = 0;
  table.shuffleShown = true;
}

void TimerShuffle_Timer(AnimationControls& a, TableState& table) {
  // Kept within the texts whatever a caller left in the step.
  if (table.shuffleStep < 0 || table.shuffleStep > 3) table.shuffleStep = 0;
  a.LblShuffle.Caption = ShuffleTexts[table.shuffleStep];
  // Steps run 0, 1, 2, 3 and then 0 again.
  table.shuffleStep = table.shuffleStep + 1 > 3 ? 0 : table.shuffleStep + 1;
}

}  // namespace table
