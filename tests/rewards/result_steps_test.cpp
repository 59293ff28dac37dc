/*
 * Drives the displays that follow a hand, tick by tick, and checks when each appears and when the
 * ready command goes out. A tick is 50 ms, so 40 ticks make the 2000 ms wait between steps.
 * Without a press the main loop shows jade, draw and score in turn and sends no ready.
 * CloseResultAnimations starts the other path, a chain that works through what is still pending
 * and readies last. Both paths share the flags in RewardFlags, so the tests vary what is pending
 * when the chain starts and what arrives while it runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/leave.h"
#include "rewards/stake_panel.h"
#include "protocol/goods_messages.h"
#include "protocol/session_messages.h"
#include "rewards/jade_display.h"
#include "rewards/prize_displays.h"
#include "rewards/ready_chain.h"
#include "rewards/rewards.h"
#include "shown_sprites.h"
#include "support/scene.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table/table_reset.h"

namespace rewards {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint16_t kDrawResult = 7;

// The table after a hand, its result displays laid out as start-up leaves them; the clock stands
// on a tick of the main loop.
struct ResultScene : Scene {
  ResultScene() {
    SitAtRunningTable();
    rewards::InitStakeAndPrizePanels(c);
    InitJadeTask(c);
    Tick();
  }
  RewardFlags& flags() { return c.rewards().state; }
  PrizeDisplays& displays() { return Displays(c); }
  bool ScoreShown() { return c.table().Score().Loaded() && c.table().Score().Get().Visible; }
  bool DrawShown() { return displays().APNG_prize.Visible; }
  bool JadeShown() { return displays().APNG_Jadefinish.Visible; }
  // Marks a settlement as pending without sending one; the waits for the result displays count
  // from the tick of this call.
  void SettleNow() {
    flags().resultShowPending = true;
    flags().resultShowTick = p.clock.Ticks();
  }
  // The server's draw and jade result of the hand.
  void DrawResult(const std::string& drawn, const std::string& jade) {
    c.commandRoutes().Dispatch(c, protocol::MakePrizeChipFrame(kDrawResult, "1;" + drawn + ";0;" + jade));
  }
  // The session's token is copied in at each call, so the expected frame matches one sent under
  // the same token.
  protocol::CommandFrame ReadyFrame() {
    protocol::CommandFrame want = protocol::MakeRecordFrame(protocol::MakeReadyRecord(kOwnSeatBit));
    want.setToken(c.data.SessionToken);
    return want;
  }
  // A digit's frame index is the digit itself, so 12000 reads as 1, 2, 0, 0, 0.
  std::vector<int> DrawDigitsShown() { return ShownFrames(displays().APNG_prizenum); }
  int JadeDigitsShown() { return static_cast<int>(ShownFrames(displays().APNG_JadeNum).size()); }
};

class ResultSteps : public ::testing::Test, public ResultScene {};

TEST_F(ResultSteps, TheScoreWindowFollowsTheHandByMoreThanTwoSeconds) {
  SettleNow();
  // Exactly 2000 ms is not yet enough: the tick that reaches 2050 ms is the first to show the
  // score.
  p.clock.Advance(2000);
  EXPECT_FALSE(ScoreShown());
  Tick();
  EXPECT_TRUE(ScoreShown());
  EXPECT_FALSE(flags().resultShowPending);
}

// With no button pressed, the settlement and the draw and jade result arriving together.
TEST_F(ResultSteps, WithNoButtonPressedTheResultsFollowOneAnother) {
  struct Case {
    const char* drawn;
    const char* jade;
    int drawFromMs;  // -1: no draw display
    int scoreAtMs;
  };
  // The draw display lasts 8250 ms, from 2050 to 10300. Behind a jade display it starts as that
  // one ends, so the same span runs from 5000 to 13250.
  const Case cases[] = {
      {"0", "0", -1, 2050},           // neither
      {"12000", "0", 2050, 10300},    // the draw from the first tick after 2000 ms; its end shows Score
      {"0", "3", -1, 5000},           // the jade display for 5000 ms
      {"12000", "3", 5000, 13250},    // the jade display, then the draw
  };
  for (const Case& test : cases) {
    ResultScene s;
    const std::uint32_t start = s.p.clock.Ticks();
    s.SettleNow();
    s.DrawResult(test.drawn, test.jade);
    int drawFrom = -1;
    int scoreAt = -1;
    bool jadeUntil5000 = true;
    // The scene ticks before it is looked at, so ms is the age of the settlement at each check.
    // The loop stops at the first sight of the score, and 14000 leaves room past the latest case.
    for (int ms = 50; ms <= 14000 && scoreAt < 0; ms += 50) {
      s.Tick();
      if (drawFrom < 0 && s.DrawShown()) drawFrom = ms;
      if (scoreAt < 0 && s.ScoreShown()) scoreAt = ms;
      // Only ticks below 5000 ms count, because the tick at 5000 already closes the jade display
      // and shows what follows.
      if (std::string(test.jade) != "0" && ms < 5000) jadeUntil5000 = jadeUntil5000 && s.JadeShown();
    }
    SCOPED_TRACE(std::string("draw ") + test.drawn + ", jade " + test.jade);
    EXPECT_EQ(drawFrom, test.drawFromMs);
    EXPECT_EQ(scoreAt, test.scoreAtMs) << "ms after the hand; started at " << start;
    EXPECT_TRUE(jadeUntil5000);
    EXPECT_FALSE(s.JadeShown());
    EXPECT_FALSE(s.DrawShown());
    EXPECT_FALSE(s.flags().resultShowPending || s.flags().prizeResultPending);
    EXPECT_THAT(s.SentOnceWritten(), IsEmpty()) << "only the start button readies";
  }
}

TEST_F(ResultSteps, TheStartButtonsChainQueuesTheReadyCommandTwoSecondsLater) {
  // The press starts the wait even with no result pending. The chain acts at 2000 ms exactly, one
  // tick sooner than the score window does without a press.
  CloseResultAnimations(c);
  p.clock.Advance(1950);
  EXPECT_THAT(SentOnceWritten(), IsEmpty());
  EXPECT_TRUE(flags().readyPending);
  Tick();
  EXPECT_FALSE(flags().readyPending);
  EXPECT_THAT(SentOnceWritten(), ElementsAre(ReadyFrame()));
}

TEST_F(ResultSteps, APendingResultIsShownByTheChainBeforeTheReady) {
  SettleNow();
  CloseResultAnimations(c);
  // Tick 40 is the chain's score step, which starts a new wait of 2000 ms, so the ready is still
  // pending at tick 41 and goes out within the next 40.
  Tick(41);
  EXPECT_TRUE(ScoreShown()) << "the chain's own step, not the result display's";
  EXPECT_TRUE(flags().readyPending);
  EXPECT_THAT(SentOnceWritten(), IsEmpty());
  Tick(40);
  EXPECT_THAT(SentOnceWritten(), ElementsAre(ReadyFrame()));
}

TEST_F(ResultSteps, PressingWhileTheDrawRollsFixesItsDigitsThenShowsScoreThenReadies) {
  SettleNow();
  DrawResult("12000", "0");
  Tick(60);  // the display rolls since 2050 ms
  ASSERT_TRUE(DrawShown());
  // The press comes 3000 ms after the settlement. It sets the digits to the final number at once
  // but leaves the display up until the next step.
  CloseResultAnimations(c);
  EXPECT_THAT(DrawDigitsShown(), ElementsAre(1, 2, 0, 0, 0));
  // Five digits fill elements 0 to 4, so the next sprite must not stay visible from the rolling.
  EXPECT_FALSE(displays().APNG_prizenum[5].Visible);
  // 39 ticks are 1950 ms, one tick short of the step. The same split of 39 and 1 is used for the
  // ready, which pins both waits to 40 ticks.
  Tick(39);
  EXPECT_FALSE(ScoreShown());
  EXPECT_THAT(DrawDigitsShown(), ElementsAre(1, 2, 0, 0, 0)) << "they stopped rolling";
  Tick();
  EXPECT_TRUE(ScoreShown());
  EXPECT_TRUE(c.table().Score().Get().OwnedBy(c.mainForm()));
  EXPECT_FALSE(DrawShown());
  Tick(39);
  EXPECT_THAT(SentOnceWritten(), IsEmpty());
  Tick();
  EXPECT_THAT(SentOnceWritten(), ElementsAre(ReadyFrame()));
}

TEST_F(ResultSteps, PressingDuringTheJadeDisplayWithADrawPendingShowsEachInTurn) {
  DrawResult("5000", "12");
  Tick(10);
  SettleNow();
  Tick(50);  // the settlement is 2500 ms old
  // The press falls 3000 ms into the jade display, before its 5000 ms are over. From here the
  // chain closes jade on the next tick, fixes the draw at tick 40, shows the score at tick 80 and
  // readies at tick 120.
  CloseResultAnimations(c);
  EXPECT_TRUE(JadeShown());
  EXPECT_EQ(JadeDigitsShown(), 2) << "frozen";
  Tick();
  EXPECT_FALSE(JadeShown()) << "the next tick closes it";
  EXPECT_TRUE(DrawShown());
  Tick(38);
  EXPECT_TRUE(flags().prizeResultPending);
  Tick();
  EXPECT_THAT(DrawDigitsShown(), ElementsAre(5, 0, 0, 0)) << "step (a), 2000 ms after the press";
  EXPECT_FALSE(ScoreShown());
  Tick(40);
  EXPECT_TRUE(ScoreShown());
  EXPECT_THAT(SentOnceWritten(), IsEmpty());
  Tick(40);
  EXPECT_THAT(SentOnceWritten(), ElementsAre(ReadyFrame()));
}

TEST_F(ResultSteps, ADrawArrivingWhileTheChainRunsIsShownBeforeTheReady) {
  // The chain starts with nothing to show but looks again when its wait ends: the draw arriving at
  // tick 10 is shown fixed at tick 40 and moves the ready from there to tick 80.
  CloseResultAnimations(c);
  Tick(10);
  DrawResult("2000", "0");
  Tick(30);
  EXPECT_THAT(DrawDigitsShown(), ElementsAre(2, 0, 0, 0));
  EXPECT_THAT(SentOnceWritten(), IsEmpty());
  Tick(40);
  EXPECT_THAT(DrawDigitsShown(), IsEmpty());
  EXPECT_THAT(SentOnceWritten(), ElementsAre(ReadyFrame()));
}

TEST_F(ResultSteps, JadeDigitsStandInTheFrameByTheLengthOfTheText) {
  struct Case {
    std::string jade;
    std::vector<int> lefts;  // design pixels right of the frame's left edge
    std::vector<int> frames;
  };
  // Two or three characters stand 20 apart, seven stand 16 apart, and each row is centred near
  // 190: three take 170, 190 and 210. The point has a place of its own and stands on frame 0.
  const Case cases[] = {
      {"12", {180, 200}, {1, 2}},
      {"1234567", {140, 156, 172, 188, 204, 220, 236}, {1, 2, 3, 4, 5, 6, 7}},
      {"1.5", {170, 190, 210}, {1, 0, 5}},
  };
  for (const Case& test : cases) {
    ResultScene s;
    s.DrawResult("0", test.jade);
    SCOPED_TRACE(test.jade);
    const controls::APNG& frame = s.displays().APNG_JadeKuang;
    for (std::size_t i = 0; i < test.lefts.size(); ++i) {
      const controls::APNG& digit = s.displays().APNG_JadeNum[static_cast<int>(i)];
      EXPECT_TRUE(digit.Visible);
      EXPECT_EQ(digit.Left.value() - frame.Left.value(), test.lefts[i]);
      EXPECT_EQ(digit.Top.value() - frame.Top.value(), 27);
      EXPECT_EQ(digit.FrameIndex(), test.frames[i]);
    }
    EXPECT_EQ(s.JadeDigitsShown(), static_cast<int>(test.jade.size()));
    // 100 ticks are 5000 ms, the full jade display. Its end must hide the digits and clear
    // jadeDigitsLoaded.
    s.Tick(100);
    EXPECT_EQ(s.JadeDigitsShown(), 0);
    EXPECT_FALSE(s.flags().jadeDigitsLoaded);
  }
}

TEST_F(ResultSteps, AJadeTextLongerThanItsDigitsHidesThemAndTheChainStillReadies) {
  DrawResult("0", "12");
  // A later result changes the text without a jade display of its own.
  flags().jadeCountText = "123";
  // Two digits were laid out and the text now has three characters, so the press hides the digits
  // instead of freezing them. The ready still takes its usual 40 ticks.
  CloseResultAnimations(c);
  EXPECT_EQ(JadeDigitsShown(), 0);
  EXPECT_TRUE(flags().readyPending);
  Tick(40);
  EXPECT_THAT(SentOnceWritten(), ElementsAre(ReadyFrame()));

  DrawResult("0", std::string(kJadeDigitSprites + 1, '1'));
  EXPECT_TRUE(JadeShown());
  EXPECT_EQ(JadeDigitsShown(), 0) << "more digits than the frame holds";
}

TEST_F(ResultSteps, LeavingMidChainStopsItAndHidesEveryJadeDigit) {
  SettleNow();
  DrawResult("3000", "1234567");
  CloseResultAnimations(c);
  app::ResetTableOnLeave(c);
  EXPECT_FALSE(flags().readyPending);
  EXPECT_FALSE(JadeShown());
  EXPECT_EQ(JadeDigitsShown(), 0);
  EXPECT_FALSE(DrawShown());
  // Ten seconds is longer than the chain needs for all its steps. Other commands are allowed here,
  // so each frame is judged by its code alone.
  Tick(200);
  for (const protocol::CommandFrame& frame : SentOnceWritten()) {
    EXPECT_NE(frame.commandCode(), protocol::CommandCode::ReadyOrLeave) << "no ready after the leave";
  }
  DrawResult("0", "12");
  EXPECT_EQ(JadeDigitsShown(), 2) << "the next result starts afresh";
}

TEST_F(ResultSteps, TheDrawsEndCentresScoreOverTheTableSurface) {
  SettleNow();
  DrawResult("1000", "0");
  // 250 ticks are 12500 ms, well past the 10300 ms at which a draw without jade ends and shows the
  // score.
  Tick(250);
  ASSERT_TRUE(ScoreShown());
  const table::ScoreForm& score = c.table().Score().Get();
  const mainwindow::MainForm& form = c.mainForm();
  // Half the spare height is a distance inside Pic1, so the tops of the form and of Pic1 are added
  // to it.
  EXPECT_EQ(score.Top.value(), (form.Pic1.Height.value() - score.Height.value()) / 2 + form.Top.value() +
                                   form.Pic1.Top.value());
  EXPECT_EQ(score.Left.value(), (form.Pic1.Width.value() - score.Width.value()) / 2 + form.Left.value() +
                                    form.Pic1.Left.value());
  EXPECT_TRUE(score.OwnedBy(form));
}

TEST_F(ResultSteps, TheResultStepsShowScoreInFrontOfTheTableWindow) {
  SettleNow();
  Tick(41);
  ASSERT_TRUE(ScoreShown());
  EXPECT_TRUE(c.table().Score().Get().OwnedBy(c.mainForm()));
}

TEST_F(ResultSteps, BothSeatRecordResetsHideTheJadeTaskPanel) {
  // The panel is made visible again in each pass, so the second reset cannot pass on the work of
  // the first.
  for (void (*reset)(Client&) : {&table::ResetSeatRecords, &table::ResetSeatRecords2}) {
    displays().Pic_Jadetask.Visible = true;
    reset(c);
    EXPECT_FALSE(displays().Pic_Jadetask.Visible);
  }
}

}  // namespace
}  // namespace rewards
