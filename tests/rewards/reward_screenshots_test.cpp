#include <gtest/gtest.h>

#include "app/program.h"
#include "match/match.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "stake_scene.h"
#include "support/screenshot.h"
#include "table/table.h"

namespace {

// The stake panel with a stake and its rules, and the purchase dialog, over the landlord's hand at
// both scales, for people to look at.
TEST(RewardScreenshots, StakePanelAndPurchaseDialog) {
  for (const float scale : {1.0f, 0.78125f}) {
    StakeScene s(scale);
    s.DealLandlordHand();
    rewards::RewardControls& r = s.c.rewards().controls();
    s.Own(20);
    s.c.table().state.Detail[0].gold = 10200;
    s.c.match().state.roomReserve = 200;
    r.Lb_mysmoke.Caption = QStringLiteral("20");
    s.TypeStake("3");
    r.Img_yan.Click();
    SaveTableScreenshot(s.c.mainForm(), scale, TOLVEK_TEST_OUTPUT_DIR, "stake_panel");
    r.Img_yan.Click();
    r.Img_buy_bt.Click();
    r.Txt_buy_num.Text = QStringLiteral("12");
    SaveTableScreenshot(s.c.mainForm(), scale, TOLVEK_TEST_OUTPUT_DIR, "purchase_dialog");
  }
}

}  // namespace
