/*
 * Drives what happens after a hand's result on a test clock: the score window that opens by itself
 * and the chain started by CloseResultAnimations, which ends in the ready command. The tests set
 * pending flags in the shared rewards state, move the clock and tick, then check the window, the
 * flags and the frames written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "props/ready_chain.h"
#include "protocol/session_messages.h"
#include "rewards/rewards.h"
#include "support/scene.h"
#include "table/score_window.h"
#include "table/table.h"

namespace table {
namespace {

class ResultSteps : public ::testing::Test, public Scene {
 protected:
  ResultSteps() { SitAtRunningTable(); }
  // Loaded() is asked first, so a window not loaded yet counts as not shown and Get() isn't called
  // for it.
  bool ScoreShown() { return c.table().Score().Loaded() && c.table().Score().Get().Visible; }
  void SettleNow() {
    c.rewards().state.resultShowPending = true;
    c.rewards().state.resultShowTick = p.clock.Ticks();
  }
  protocol::CommandFrame ReadyFrame() {
    protocol::CommandFrame want = protocol::MakeRecordFrame(protocol::MakeReadyRecord(kOwnSeatBit));
    // The frames are compared whole, so the expected one needs the session's token too.
    want.setToken(c.data.SessionToken);
    return want;
  }
};

TEST_F(ResultSteps, TheScoreWindowFollowsTheHandByMoreThanTwoSeconds) {
  SettleNow();
  p.clock.Advance(2000);
  EXPECT_FALSE(ScoreShown());
  Tick();
  EXPECT_TRUE(ScoreShown());
  EXPECT_FALSE(c.rewards().state.resultShowPending);
}

TEST_F(ResultSteps, TheStartButtonsChainQueuesTheReadyCommandTwoSecondsLater) {
  props::CloseResultAnimations(c);
  p.clock.Advance(1950);
  EXPECT_THAT(SentOnceWritten(), ::testing::IsEmpty());
  EXPECT_TRUE(c.rewards().state.readyPending);
  Tick();
  EXPECT_FALSE(c.rewards().state.readyPending);
  EXPECT_THAT(SentOnceWritten(), ::testing::ElementsAre(ReadyFrame()));
}

TEST_F(ResultSteps, APendingResultIsShownByTheChainBeforeTheReady) {
  SettleNow();
  props::CloseResultAnimations(c);
  Tick(41);
  EXPECT_TRUE(ScoreShown()) << "the chain's own step, not the result display's";
  // The result comes first: the ready command is still pending here and goes out after the further
  // ticks.
  EXPECT_TRUE(c.rewards().state.readyPending);
  EXPECT_THAT(SentOnceWritten(), ::testing::IsEmpty());
  Tick(40);
  EXPECT_THAT(SentOnceWritten(), ::testing::ElementsAre(ReadyFrame()));
}

}  // namespace
}  // namespace table
