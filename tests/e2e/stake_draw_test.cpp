// Stakes and the prize draw on loopback: the client stakes a cigarette when it readies, queues a
// purchase during the hand that goes out at the settlement, sees its draw, and the ready chain
// readies the next hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "hand_moves.h"
#include "loopback_table.h"
#include "rewards/prize_displays.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/event_helpers.h"
#include "table/table.h"
#include "table_player.h"

namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::Not;

// The index of the first line that starts with prefix; the count of lines when none does.
std::size_t LineOf(const ProgramLines& lines, const std::string& prefix) {
  const auto& all = lines.lines();
  return static_cast<std::size_t>(
      std::find_if(all.begin(), all.end(), [&](const std::string& line) { return line.starts_with(prefix); }) -
      all.begin());
}

TEST(StakesOnLoopback, AStakedHandDrawsAQueuedPurchaseFollowsTheSettlementAndTheChainReadies) {
  constexpr std::uint8_t kTurnSeconds = 4;
  QTemporaryDir programFolder;
  LoopbackTable table;
  table.programFolder = programFolder.path().toStdString();
  // The client is the landlord and leads first; the robots never follow, so it wins the hand and
  // every staked cigarette draws.
  ASSERT_TRUE(table.Start({"--seed", QString::number(SeedWithClientLandlord(kTurnSeconds)), "--turn-seconds",
                           QString::number(kTurnSeconds), "--think-ms", "20", "--wait-for-client", "--robots-pass",
                           "--draw-percent", "100"}));
  app::Program& c = table.client();
  rewards::RewardFlags& r = c.rewards().state;
  ASSERT_TRUE(table.WaitFor([&] { return !r.goods.MyGoods.empty(); }, "the goods list"));

  // The start stakes the default of one cigarette, then readies.
  TablePlayer player(c);
  ASSERT_TRUE(player.PressStart()) << "the start button took no click";
  ASSERT_TRUE(table.WaitFor([&] { return c.table().state.inGame; }, "the deal"));
  EXPECT_THAT(table.server().StartingWith("stake set"), AllOf(Not(IsEmpty()), Each(EndsWith(" count 1"))));

  // A purchase during the hand waits for its end.
  rewards::RewardControls& controls = c.rewards().controls();
  ClickAt(controls.Img_buy_bt.widget());
  ASSERT_TRUE(controls.Pic_buy.Visible) << "the purchase dialog opens";
  controls.Txt_buy_num.Text = QStringLiteral("2");
  ClickAt(controls.Img_buy_buy_bt.widget());
  EXPECT_TRUE(r.buySmokePending);
  EXPECT_EQ(r.deferredPurchaseCount, 2);
  ClickAt(controls.Img_buy_close_bt.widget());

  const int settledBefore = c.table().state.roundNum;
  PlayHand(table, player, false);
  if (HasFailure()) return;
  ASSERT_TRUE(table.WaitFor([&] { return c.table().state.roundNum == settledBefore + 1; }, "the settlement"));
  ASSERT_TRUE(table.WaitFor([&] { return !table.server().StartingWith("purchase").empty(); }, "the queued purchase"));
  EXPECT_THAT(table.server().StartingWith("purchase"), ElementsAre(EndsWith(" count 2 cost 400")));
  EXPECT_LT(LineOf(table.server(), "stake taken"), LineOf(table.server(), "purchase"))
      << "the purchase went out at the settlement, not during the hand";
  EXPECT_FALSE(r.buySmokePending);

  // The staked cigarette drew; the draw display shows the amount the server paid.
  const std::vector<std::string> draws = table.server().StartingWith("prize draw");
  ASSERT_EQ(draws.size(), 1u) << "the client won the hand";
  const double amount = std::stod(draws[0].substr(draws[0].rfind(' ') + 1));
  rewards::PrizeDisplays& displays = rewards::Displays(c);
  ASSERT_TRUE(table.WaitFor([&] { return static_cast<bool>(displays.APNG_prize.Visible); }, "the draw display"));
  EXPECT_EQ(r.myPrizeAmount, amount);

  // The press closes the displays step by step and readies through the chain, not at once.
  ASSERT_TRUE(player.PressStart()) << "the start button took no click";
  EXPECT_TRUE(r.readyPending);
  ASSERT_TRUE(table.WaitFor([&] { return table.server().StartingWith("client frame 16").size() == 2; },
                            "the chain's ready"));
  EXPECT_FALSE(r.readyPending);
  EXPECT_FALSE(displays.APNG_prize.Visible);
  ASSERT_TRUE(table.WaitFor([&] { return c.table().state.inGame; }, "the next deal"));
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());
}

}  // namespace
