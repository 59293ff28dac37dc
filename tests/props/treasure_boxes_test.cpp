/*
 * Plays the treasure box stage from its opening to the settled hand, with the test plug-in
 * supplying geometry, pictures and results. OpenStage brings the table to the first countdown
 * figure; from there a click or the countdown opens boxes, the opened ones fly to their players,
 * the result label counts up and the hand is settled. Flights wait inside the call that starts
 * them, so Once is set up beforehand to let something happen in the middle.
 */
#include "props/treasure_boxes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chat/chat.h"
#include "chat/talk_window.h"
#include "props/prop_controls.h"
#include "props/prop_plugin_life.h"
#include "props/prop_result.h"
#include "props/props.h"
#include "props_plugin_table.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/screenshot.h"

namespace props {
namespace {

using ::testing::ElementsAre;

// The test plug-in's geometry: box j at (200 + 60 (j % 5), 100 + 80 (j / 5)), opened boxes fly to
// (100 + 120 p, 500).
constexpr double kTargetLeft0 = 100;
constexpr double kTargetTop = 500;

// Runs f once, ms from now, on the table's clock: inside a wait of the code under test.
void Once(PropsPluginTable& t, std::uint32_t ms, std::function<void()> f) {
  // The callback has to know its own timer, whose id exists only once StartTimer has returned,
  // hence the shared holder filled in afterwards.
  auto id = std::make_shared<platform::TimerId>();
  *id = t.p.clock.StartTimer(ms, [&t, id, f] {
    // Stopped before f runs, so that f is called a single time even if it lets the clock go on.
    t.p.clock.StopTimer(*id);
    f();
  });
}

// The plug-in with boxes, a hand ended and its results in: the stage opens on the next tick.
void OpenStage(PropsPluginTable& t, const std::string& results) {
  // The short effect of 4 ticks at 50 ms makes the count-up last 200 ms.
  t.Install("boxes\neffect 50 4\n" + results);
  t.Arrive();
  ASSERT_EQ(t.c.props().state.Prop_State, 2);
  t.EndHand();
  t.SendPropScores();
  t.Tick();
}

TEST(TreasureBoxes, TheOwnClickOpensABoxCountsUpAndSettlesTheHand) {
  PropsPluginTable t;
  OpenStage(t, "result 0 30 我 宝石|钥匙\nresult 2 -5 他");
  // Only position 0 has won something, so one group of five boxes is shown; the loss of position 2
  // brings no box, and box 5 stays hidden.
  for (int j = 0; j < 5; ++j) {
    EXPECT_TRUE(t.c.props().controls().ImgProp[j].Visible) << j;
    EXPECT_TRUE(t.c.props().controls().ImgProp[j].Enabled) << j;
    EXPECT_EQ(t.c.props().controls().ImgProp[j].Left, 200 + 60 * j);
  }
  EXPECT_FALSE(t.c.props().controls().ImgProp[5].Visible);
  EXPECT_EQ(t.c.rewards().controls().LbProp.Caption.value(), QStringLiteral("5\r\n请选择一个宝箱打开"));
  EXPECT_EQ(t.c.rewards().controls().LbProp.ForeColor.value(), 255u);
  SaveTableScreenshot(t.c.mainForm(), 1.0f, TOLVEK_TEST_OUTPUT_DIR, "treasure_boxes_choice");

  // A click during the flight of the chosen box changes nothing.
  Once(t, 40, [&t] { ImgProp_Click(t.c, 3); });
  // Returns after the flight is over, so the click at 40 ms has already been tried when the choice
  // is compared.
  ImgProp_Click(t.c, 2);
  EXPECT_EQ(t.c.props().state.Prop_BoxChoice[0], 2);
  for (int j = 0; j < 5; ++j) EXPECT_FALSE(t.c.props().controls().ImgProp[j].Visible) << j;
  EXPECT_EQ(t.c.rewards().controls().LbProp.Height, 120);  // two lines for the amount, one for each item
  EXPECT_THAT(t.Calls("ShowGif"), ElementsAre("1"));

  // Tick n shows the amount times (n - 1) / 4: 30 gives 0, then 7.5 rounded to 8, then 15. The
  // fourth tick goes straight to the full 30 and adds the items. A loss stays at 0 until then.
  std::vector<QString> counted;
  for (int tick = 1; tick < 4; ++tick) {
    t.p.clock.Advance(50);
    counted.push_back(t.c.rewards().controls().LbProp.Caption);
  }
  EXPECT_THAT(counted, ElementsAre(QStringLiteral("我 0金币\r\n他 0金币"), QStringLiteral("我 8金币\r\n他 0金币"),
                                   QStringLiteral("我15金币\r\n他 0金币")));
  EXPECT_EQ(t.Settled(), 0);
  t.p.clock.Advance(50);
  EXPECT_EQ(t.c.rewards().controls().LbProp.Caption.value(), QStringLiteral("我30金币\r\n宝石\r\n钥匙\r\n他-5金币"));
  EXPECT_EQ(t.c.rewards().controls().LbProp.ForeColor.value(), 0xFFFFu);
  EXPECT_TRUE(t.c.props().controls().ImgProp[2].Visible);
  EXPECT_EQ(t.c.props().controls().ImgProp[2].Left, kTargetLeft0);
  EXPECT_EQ(t.c.props().controls().ImgProp[2].Top, kTargetTop);
  EXPECT_EQ(t.Settled(), 1);
  EXPECT_THAT(t.Calls("ShowGif"), ElementsAre("1", "1"));
  const forms::ListBox& history = t.c.chat().Talk().Get().Text1;
  EXPECT_EQ(history.List(history.ListCount() - 1), QStringLiteral(" 他-5金币"));  // history lines are indented
  SaveTableScreenshot(t.c.mainForm(), 1.0f, TOLVEK_TEST_OUTPUT_DIR, "treasure_boxes_result");

  // Ten more seconds outlast the countdown and the limit for results, neither of which may settle
  // the hand again.
  t.Tick(20 * 10);
  EXPECT_EQ(t.Settled(), 1);
}

TEST(TreasureBoxes, WithoutAClickTheOwnBoxOpensAtFiveSecondsTheOthersAtThree) {
  struct Case {
    const char* results;
    std::vector<QString> shown;  // the figures while the countdown runs
    int openedAfter;              // seconds
    std::vector<int> openedAt;  // positions whose opened box lies at their target
  };
  // Both countdowns begin at 5. In the second case position 3 has an amount of 0 but an item,
  // which is enough for a box of its own.
  const Case kCases[] = {
      {"result 0 30 我", {"4", "3", "2", "1"}, 5, {0}},
      {"result 1 10 甲\nresult 3 0 乙 帽子", {"4", "3"}, 3, {1, 3}},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.results);
    PropsPluginTable fresh;
    OpenStage(fresh, k.results);
    const bool own = k.openedAt.front() == 0;
    EXPECT_TRUE(fresh.c.rewards().controls().LbProp.Caption.value().endsWith(
        own ? QStringLiteral("请选择一个宝箱打开") : QStringLiteral("请等待其他玩家打开宝箱")));
    std::vector<QString> shown;
    int seconds = 0;
    // The bound of six seconds ends the loop even if the countdown never stops.
    while (seconds < 6 && fresh.c.props().state.Prop_BoxCountdownOn) {
      fresh.Tick(20);
      ++seconds;
      // Once the countdown is over the label no longer holds a figure, so this second is counted
      // but its caption is not collected.
      if (!fresh.c.props().state.Prop_BoxCountdownOn) break;
      shown.push_back(fresh.c.rewards().controls().LbProp.Caption.value().section(QStringLiteral("\r\n"), 0, 0));
    }
    EXPECT_EQ(shown, k.shown);
    EXPECT_EQ(seconds, k.openedAfter);
    // One more second covers the count-up of 200 ms, after which the hand is settled.
    fresh.Tick(20);
    EXPECT_EQ(fresh.Settled(), 1);
    const PropState& s = fresh.c.props().state;
    for (const int position : k.openedAt) {
      const int box = s.Prop_BoxChoice[position];
      // Groups of five go to the winners in order of position: position 1 gets boxes 0 to 4 and
      // position 3 gets 5 to 9. Any box of the group is accepted. The opened box of position 3
      // lies at 100 + 120 * 3 = 460.
      const int group = own ? 0 : (position == 1 ? 0 : 1);
      EXPECT_GE(box, 5 * group);
      EXPECT_LT(box, 5 * group + 5);
      EXPECT_EQ(fresh.c.props().controls().ImgProp[box].Left, kTargetLeft0 + 120 * position);
    }
  }
}

TEST(TreasureBoxes, AShutdownDuringAFlightStopsItAndSettlesOnce) {
  PropsPluginTable t;
  OpenStage(t, "result 0 30 我");
  // The shutdown comes while ImgProp_Click is still waiting in the flight. The box controls are
  // gone when the wait returns, so the flight must stop there instead of moving them on or
  // starting the effect.
  Once(t, 40, [&t] { ExitPropPlugin(t.c, 0); });
  ImgProp_Click(t.c, 1);
  EXPECT_EQ(t.c.props().controls().ImgProp.UBound(), 0);
  EXPECT_FALSE(t.c.props().controls().TimerProp.Enabled);
  EXPECT_FALSE(t.c.rewards().controls().LbProp.Visible);
  EXPECT_EQ(t.Settled(), 1);
  EXPECT_TRUE(t.Calls("ShowGif").empty());
  t.Tick(20 * 10);
  EXPECT_EQ(t.Settled(), 1);
}

TEST(TreasureBoxes, TheResultLabelIsFiftyHighUpToTwoLinesAndThirtyALineAbove) {
  struct Case {
    const char* results;
    double height;
  };
  // An amount won counts as two lines and an item as one. So 30 with one item makes three lines, 3
  // * 30 = 90, while the amount or the item alone stays within two lines and gets 50.
  for (const Case& k : {Case{"result 0 30 我", 50}, Case{"result 0 0 我 宝石", 50}, Case{"result 0 30 我 宝石", 90}}) {
    SCOPED_TRACE(k.results);
    PropsPluginTable fresh;
    OpenStage(fresh, k.results);
    fresh.c.props().state.Prop_EffectLimit = 4;
    ShowPropResult(fresh.c, kPrepareResult);
    EXPECT_EQ(fresh.c.rewards().controls().LbProp.Height, k.height);
  }
}

}  // namespace
}  // namespace props
