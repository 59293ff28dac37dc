/*
 * Drives the table's two timed animations, the lottery pictures and the seat-change notice, on a
 * scene whose clock the tests advance by hand. Each test builds its own Scene, starts an animation
 * directly or sends a server command, and then reads the result back. Controls and state are
 * checked side by side, because the running flag lives in the state while the pictures and texts
 * live in the controls.
 */
#include "table/display/table_animations.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "protocol/table_messages.h"
#include "support/scene.h"
#include "table/animation_controls.h"
#include "table/handlers/seat_change.h"
#include "table/handlers/settlement.h"
#include "table/table.h"

namespace table {
namespace {

// The picture on show, -1 for none.
int ShownPicture(AnimationControls& a) {
  int shown = -1;
  for (int i = 0; i <= 2; ++i) {
    // Two or more visible pictures give 99, which matches no expected index, so an overlap fails
    // the test instead of passing as one of them.
    if (a.Picture_ani[i].Visible) shown = shown == -1 ? i : 99;
  }
  return shown;
}

TEST(LotteryAnimation, ShowsEachPictureForOneAndAHalfSecondsThenEnds) {
  Scene s;
  AnimationControls& a = s.c.table().animations();
  StartLotteryAnimation(a, s.c.table().state);
  struct Step {
    int atMs;
    int picture;
    bool running;
  };
  // 1499 and 1500 pin the first change to the exact millisecond; three pictures of 1500 ms end the
  // run at 4500.
  const std::vector<Step> steps{{0, 0, true},    {1499, 0, true},   {1500, 1, true},
                                {3000, 2, true}, {4500, -1, false}, {9000, -1, false}};
  int now = 0;
  for (const Step& step : steps) {
    s.p.clock.Advance(step.atMs - now);
    now = step.atMs;
    EXPECT_EQ(ShownPicture(a), step.picture) << step.atMs;
    EXPECT_EQ(s.c.table().state.lotteryAnimOn, step.running) << step.atMs;
    EXPECT_EQ(a.Timer_ani.Enabled.value(), step.running) << step.atMs;
  }
}

// Only the lottery selector of the server's command starts the pictures.
TEST(LotteryAnimation, TheServersCommandStartsItOnlyForItsSelector) {
  for (const std::uint8_t selector : {0, 1, 2, 3, 255}) {
    Scene s;
    HandleTableAnimation(
        s.c, protocol::ReadTableAnimation(protocol::MakeTableAnimationFrame({.selector = selector})));
    const bool starts = selector == protocol::kLotteryAnimation;
    EXPECT_EQ(ShownPicture(s.c.table().animations()), starts ? 0 : -1) << int(selector);
    EXPECT_EQ(s.c.table().state.lotteryAnimOn, starts) << int(selector);
  }
}

// A second start goes back to the first picture; the one on show goes at the next tick.
TEST(LotteryAnimation, AStartWhileRunningBeginsAgain) {
  Scene s;
  AnimationControls& a = s.c.table().animations();
  StartLotteryAnimation(a, s.c.table().state);
  s.p.clock.Advance(1500);
  StartLotteryAnimation(a, s.c.table().state);
  EXPECT_EQ(a.Timer_ani.Tag.value(), "0");
  // Picture 1 is still up here, so ShownPicture would give 99; only picture 0 is asked about until
  // the next tick.
  EXPECT_TRUE(a.Picture_ani[0].Visible);
  s.p.clock.Advance(1500);
  EXPECT_EQ(ShownPicture(a), 1);
  s.p.clock.Advance(3000);
  EXPECT_FALSE(s.c.table().state.lotteryAnimOn);
}

TEST(LotteryAnimation, AStopEndsItAtOnce) {
  Scene s;
  AnimationControls& a = s.c.table().animations();
  StartLotteryAnimation(a, s.c.table().state);
  s.p.clock.Advance(1500);
  StopLotteryAnimation(a, s.c.table().state);
  EXPECT_EQ(ShownPicture(a), -1);
  EXPECT_FALSE(s.c.table().state.lotteryAnimOn);
  EXPECT_EQ(a.Timer_ani.Tag.value(), "0");
  s.p.clock.Advance(5000);
  EXPECT_EQ(ShownPicture(a), -1);
}

TEST(SeatChangeAnimation, CyclesTheTextsEveryThreeHundredMilliseconds) {
  Scene s;
  AnimationControls& a = s.c.table().animations();
  // A leftover step from an earlier run; the texts below still begin without extra dots, so the
  // start must not carry on from it.
  s.c.table().state.shuffleStep = 2;
  StartSeatChangeAnimation(a, s.c.table().state);
  EXPECT_TRUE(a.ImgShuffle.Visible);
  EXPECT_TRUE(a.LblShuffle.Visible);
  // Dots added to the base text, one entry per 300 ms: the first tick adds none, three are reached
  // at 1200 ms, and 1500 ms wraps to none.
  const std::vector<int> texts{0, 0, 1, 2, 3, 0, 1};
  const QString dots = QStringLiteral("正在随机换座中..");
  for (std::size_t step = 0; step < texts.size(); ++step) {
    if (step > 0) s.p.clock.Advance(300);
    EXPECT_EQ(a.LblShuffle.Caption.value(), dots + QString(texts[step], u'.')) << step * 300 << " ms";
  }
}

TEST(SeatChangeAnimation, TheEndFreezesTheTextAndTakesTheNoticeOff) {
  Scene s;
  AnimationControls& a = s.c.table().animations();
  StartSeatChangeAnimation(a, s.c.table().state);
  s.p.clock.Advance(600);
  EndSeatChange(s.c.table().state, a);
  const QString shown = a.LblShuffle.Caption;
  // Three periods of 300 ms, enough for a text still cycling to change.
  s.p.clock.Advance(900);
  EXPECT_EQ(a.LblShuffle.Caption.value(), shown);
  EXPECT_FALSE(a.LblShuffle.Visible);
  EXPECT_FALSE(a.ImgShuffle.Visible);
  EXPECT_FALSE(s.c.table().state.shuffleShown);
}

}  // namespace
}  // namespace table
