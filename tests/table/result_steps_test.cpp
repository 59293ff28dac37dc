#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "props/ready_chain.h"
#include "protocol/session_messages.h"
#include "support/scene.h"

namespace table {
namespace {

class ResultSteps : public ::testing::Test, public Scene {
 protected:
  ResultSteps() { SitAtRunningTable(); }
  bool ScoreShown() { return c.Score().Loaded() && c.Score().Get().Visible; }
  void SettleNow() {
    c.rewards.resultShowPending = true;
    c.rewards.resultShowTick = p.clock.Ticks();
  }
  protocol::CommandFrame ReadyFrame() {
    protocol::CommandFrame want = protocol::MakeRecordFrame(protocol::MakeReadyRecord(kOwnSeatBit));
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
  EXPECT_FALSE(c.rewards.resultShowPending);
}

TEST_F(ResultSteps, TheStartButtonsChainQueuesTheReadyCommandTwoSecondsLater) {
  props::CloseResultAnimations(c);
  p.clock.Advance(1950);
  EXPECT_THAT(SentOnceWritten(), ::testing::IsEmpty());
  EXPECT_TRUE(c.rewards.readyPending);
  Tick();
  EXPECT_FALSE(c.rewards.readyPending);
  EXPECT_THAT(SentOnceWritten(), ::testing::ElementsAre(ReadyFrame()));
}

TEST_F(ResultSteps, APendingResultIsShownByTheChainBeforeTheReady) {
  SettleNow();
  props::CloseResultAnimations(c);
  Tick(41);
  EXPECT_TRUE(ScoreShown()) << "the chain's own step, not the result display's";
  EXPECT_TRUE(c.rewards.readyPending);
  EXPECT_THAT(SentOnceWritten(), ::testing::IsEmpty());
  Tick(40);
  EXPECT_THAT(SentOnceWritten(), ::testing::ElementsAre(ReadyFrame()));
}

}  // namespace
}  // namespace table
