/*
 * Works the cigarette purchase dialog through its own controls and checks the counts, captions,
 * notices and orders that follow. The player's gold less the room's reserve sets how many can be
 * bought at the catalogue's price, 200 in these cases. Outside a hand the submit button sends an
 * order at once; while handRunningBuy is set it adds to deferredPurchaseCount instead. Dialog
 * prepares the money first and then opens the dialog, so a test starts with it on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "match/match.h"
#include "rewards/purchase_dialog.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "stake_scene.h"
#include "support/qt_printers.h"
#include "table/table.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using protocol::GoodsCommand;
using protocol::kCigarettes;
using protocol::kGoodsPurchase;

// The dialog open beside the player's gold and the room's reserve.
struct Dialog : StakeScene {
  // Gold and reserve are set before the click, so the dialog already opens with them.
  Dialog(std::int64_t gold, double reserve) {
    c.table().state.Detail[0].gold = gold;
    c.match().state.roomReserve = reserve;
    r.Img_buy_bt.Click();
  }
  // Assigning the text runs the dialog's correction, so Count may return another number than the
  // one typed.
  void Type(const QString& count) { r.Txt_buy_num.Text = count; }
  QString Count() { return r.Txt_buy_num.Text; }
  // A default initializer runs before the constructor's body, so the click there can already use
  // this reference.
  rewards::RewardControls& r = c.rewards().controls();
};

// Whichever way it opens, the whole dialog stands above the stake panel: at 350 pixels down on the
// large layout, higher on the small one, where it keeps its size.
TEST(PurchaseDialog, OpensAboveTheStakePanelAtEitherScale) {
  for (const float scale : {1.0f, 0.78125f}) {
    StakeScene s(scale);
    rewards::RewardControls& r = s.c.rewards().controls();
    const std::function<void()> openings[] = {[&] { r.Img_buy_bt.Click(); }, [&] { s.TypeStake("3"); }};
    for (const auto& open : openings) {
      // Closes the dialog between the two ways in. Left open, the buy button would close it, since
      // it toggles, and the stake could not be seen to open it.
      r.Pic_buy.Visible = false;
      open();
      ASSERT_TRUE(r.Pic_buy.Visible) << scale;
      EXPECT_LE(r.Pic_buy.Top + r.Pic_buy.Height, r.Pic_prize.Top.value()) << scale;
      if (scale == 1.0f) EXPECT_EQ(r.Pic_buy.Top.value(), 350);
    }
  }
}

// The most one order may hold is the available money over the price, rounded halves to even,
// between 1 and 1000.
TEST(PurchaseDialog, TheCountStopsAtTheAffordableMaximum) {
  struct Case {
    std::int64_t gold;
    const char* shown;
  };
  // With the reserve of 200, 1100 gold leaves 900, or 4.5 at the price of 200, and the half goes
  // to the even 4. 500200 gold would pay for 2500 and is cut to 1000.
  for (const Case& k : std::vector<Case>{{1150, "5"}, {1100, "4"}, {400, "1"}, {500200, "1000"}, {10000, "49"}}) {
    SCOPED_TRACE(k.gold);
    Dialog d(k.gold, 200);
    d.Type("5000");
    EXPECT_EQ(d.Count(), QString::fromLatin1(k.shown));
  }
  Dialog d(10000, 200);
  // 60 is cut to 49, and 49 times 200 gives the total of 9800. The available money does not shrink
  // while a count is merely typed.
  d.Type("60");
  EXPECT_EQ(d.r.Lb_buy_all.Caption.value(), QStringLiteral("合计：9800"));
  EXPECT_EQ(d.r.Lb_buy_my.Caption.value(), QStringLiteral("可用金额：9800金"));
  d.Type("");
  EXPECT_EQ(d.Count(), QStringLiteral("1"));
}

TEST(PurchaseDialog, OpensOnlyWithAPriceAtThirtyPercentOfTheWindow) {
  Dialog d(10000, 200);
  EXPECT_TRUE(d.r.Pic_buy.Visible);
  EXPECT_DOUBLE_EQ(d.r.Pic_buy.Left.value(), d.c.mainForm().Width.value() * 0.3 / 15);
  EXPECT_EQ(d.r.Pic_buy.Top.value(), 350);
  d.r.Img_buy_bt.Click();
  EXPECT_FALSE(d.r.Pic_buy.Visible);
  // The price comes from the catalogue, so emptying it takes the price away.
  d.c.rewards().state.goods.Goods.clear();
  d.r.Img_buy_bt.Click();
  EXPECT_FALSE(d.r.Pic_buy.Visible) << "no price, no dialog";
}

TEST(PurchaseDialog, HundredStepsAndTheKeyFilter) {
  // Enough money for the upper limit of 1000, so the steps below never meet the affordable
  // maximum.
  Dialog d(1000000, 0);
  d.r.Img_buy_add_bt.Click();
  EXPECT_EQ(d.Count(), QStringLiteral("100"));
  d.Type("150");
  // Plus goes to the next full hundred, 150 to 200, rather than adding 100. Minus takes 100 down
  // to 1, not 0, and leaves a count below 100 alone.
  d.r.Img_buy_add_bt.Click();
  EXPECT_EQ(d.Count(), QStringLiteral("200"));
  d.r.Img_buy_reduce_bt.Click();
  EXPECT_EQ(d.Count(), QStringLiteral("100"));
  d.r.Img_buy_reduce_bt.Click();
  EXPECT_EQ(d.Count(), QStringLiteral("1"));
  d.Type("99");
  d.r.Img_buy_reduce_bt.Click();
  EXPECT_EQ(d.Count(), QStringLiteral("99"));
  // KeyPress changes its argument: digits and 8, the backspace, pass, and a refused key becomes 0.
  for (const auto& [typed, kept] : std::vector<std::pair<int, int>>{{'7', '7'}, {8, 8}, {'a', 0}, {'-', 0}}) {
    int key = typed;
    d.r.Txt_buy_num.KeyPress(key);
    EXPECT_EQ(key, kept) << typed;
  }
}

// Outside a hand the order leaves at once and the money left is shown.
TEST(PurchaseDialog, OutsideAHandAnOrderIsSentAtOnce) {
  Dialog d(10000, 200);
  d.Type("3");
  d.r.Img_buy_buy_bt.Click();
  EXPECT_THAT(d.Orders(), ElementsAre(GoodsCommand{kGoodsPurchase, kCigarettes, 3}));
  // 10000 less the reserve of 200 and three at 200 leaves 9200.
  EXPECT_EQ(d.r.Lb_buy_my.Caption.value(), QStringLiteral("可用金额：9200金"));
  EXPECT_TRUE(d.r.Pic_buy.Visible) << "the dialog stays open";

  Dialog poor(300, 200);
  EXPECT_EQ(poor.r.Lb_buy_my.Caption.value(), QStringLiteral("可用金额：100金"));
  // With less gold than the reserve, the difference would be -50; the caption shows the 150
  // instead, and submitting is refused with a notice.
  Dialog belowReserve(150, 200);
  EXPECT_EQ(belowReserve.r.Lb_buy_my.Caption.value(), QStringLiteral("可用金额：150金")) << "the gold itself";
  belowReserve.r.Img_buy_buy_bt.Click();
  EXPECT_THAT(belowReserve.Orders(), IsEmpty());
  EXPECT_EQ(belowReserve.LatestNotice(), QStringLiteral("您的可用金额不足！"));
}

// During a hand orders add up to the maximum and wait for the settlement.
TEST(PurchaseDialog, DuringAHandOrdersAreQueuedUpToTheMaximum) {
  Dialog d(10200, 200);  // M = 50
  // Set after the dialog has opened; from here on the submit button queues.
  d.c.rewards().state.handRunningBuy = true;
  d.Type("30");
  d.r.Img_buy_buy_bt.Click();
  EXPECT_TRUE(d.c.rewards().state.buySmokePending);
  EXPECT_EQ(d.c.rewards().state.deferredPurchaseCount, 30);
  EXPECT_EQ(d.LatestNotice(), QStringLiteral("您提交购买30根香烟的订单，游戏结束时交易生效！").left(45));
  // 30 of the 50 are already queued, so 40 is cut to the 20 that remain.
  d.Type("40");
  EXPECT_EQ(d.Count(), QStringLiteral("20"));
  d.r.Img_buy_buy_bt.Click();
  EXPECT_EQ(d.c.rewards().state.deferredPurchaseCount, 50);
  EXPECT_TRUE(d.LatestNotice().startsWith(QStringLiteral("您提交购买50根")));
  // Nothing is left of the maximum, and the count may now fall to 0, unlike outside a hand, where
  // it stops at 1.
  d.Type("5");
  EXPECT_EQ(d.Count(), QStringLiteral("0"));
  // Counted before the click, because the latest notice alone would not show whether the same text
  // was added again.
  const int historyLines = d.c.chat().Talk().Get().Text1.ListCount();
  d.r.Img_buy_buy_bt.Click();
  EXPECT_EQ(d.c.rewards().state.deferredPurchaseCount, 50);
  EXPECT_EQ(d.c.chat().Talk().Get().Text1.ListCount(), historyLines) << "a count of 0 shows nothing";
  EXPECT_THAT(d.Orders(), IsEmpty()) << "nothing leaves before the settlement";
}

TEST(PurchaseDialog, EscapeAndTheCloseButtonCloseIt) {
  Dialog d(10000, 200);
  // 13, the Enter key, must leave the dialog open; only then does the 27 for Escape prove
  // anything.
  d.r.Pic_buy.KeyDown(13, 0);
  EXPECT_TRUE(d.r.Pic_buy.Visible);
  d.r.Pic_buy.KeyDown(27, 0);
  EXPECT_FALSE(d.r.Pic_buy.Visible);
  d.r.Img_buy_bt.Click();
  d.r.Img_buy_close_bt.Click();
  EXPECT_FALSE(d.r.Pic_buy.Visible);
}

}  // namespace
