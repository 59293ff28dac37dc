#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/program.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "stake_scene.h"
#include "table/card_controls.h"
#include "table/table.h"

namespace {

// Whether a press at the middle of the control lands on it, read from the table surface as the
// pointer finds it.
bool TakesThePointerAtItsMiddle(mainwindow::MainForm& form, const forms::Control& control) {
  QWidget* widget = control.widget();
  const QPoint middle = widget->mapTo(form.Pic1.widget(), widget->rect().center());
  QWidget* found = form.Pic1.widget()->childAt(middle);
  return found == widget || (found && widget->isAncestorOf(found));
}

bool CoversACard(table::CardControls& cards, const forms::Control& panel) {
  for (int i = 0; i < 38; ++i) {
    if (panel.widget()->geometry().intersects(cards.cardImage0[i].widget()->geometry())) return true;
  }
  return false;
}

// The stake panel overlaps the own hand's row by design, and the purchase dialog opens over it:
// every button of both stays above the cards and takes the press.
TEST(PanelsOverCards, TheStakePanelAndThePurchaseDialogLieAboveTheOwnHand) {
  for (const float scale : {1.0f, 0.78125f}) {
    StakeScene s(scale);
    s.DealLandlordHand();
    ASSERT_EQ(s.c.table().state.Seats[0].count, 38);
    mainwindow::MainForm& form = s.c.mainForm();
    rewards::RewardControls& r = s.c.rewards().controls();
    r.Img_buy_bt.Click();
    ASSERT_TRUE(r.Pic_buy.Visible);
    const struct {
      const char* name;
      const forms::Control& control;
    } kButtons[] = {
        {"-", r.Img_reduce_bt},   {"stake box", r.Txt_chip},         {"+", r.Img_add_bt},
        {"stake", r.Img_chip_bt}, {"buy", r.Img_buy_bt},              {"submit", r.Img_buy_buy_bt},
        {"count", r.Txt_buy_num}, {"count +", r.Img_buy_add_bt},      {"count -", r.Img_buy_reduce_bt},
    };
    for (const auto& button : kButtons) {
      EXPECT_TRUE(TakesThePointerAtItsMiddle(form, button.control)) << button.name << " at scale " << scale;
    }
    for (const forms::PictureBox* panel : {&r.Pic_prize, &r.Pic_buy}) {
      EXPECT_TRUE(CoversACard(s.c.table().cards(), *panel)) << "the case needs cards under the panel, at scale " << scale;
    }
  }
}

}  // namespace
