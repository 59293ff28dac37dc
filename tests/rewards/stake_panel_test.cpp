#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/client.h"
#include "match/match.h"
#include "rewards/default_stake.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "stake_scene.h"
#include "support/qt_printers.h"
#include "table/table.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using protocol::GoodsCommand;
using protocol::kCigarettes;
using protocol::kGoodsStake;

constexpr std::int64_t kKeyUnit = 65536;

// Whatever is typed, the box ends with a whole number up to the limit and the cigarettes owned;
// reaching what is owned offers the purchase dialog at its fixed place.
TEST(StakePanel, TheBoxKeepsAWholeStakeWithinTheLimitAndTheCigarettesOwned) {
  struct Case {
    const char* typed;
    std::int32_t owned;
    const char* shown;
    bool offersPurchase;
  };
  const std::vector<Case> cases = {
      {"12a", 500, "12", false}, {"-4", 500, "1", false}, {"7.9", 500, "7", false},
      {"150", 500, "99", false}, {"8", 5, "5", true},     {"5", 5, "5", true},
      {"", 5, "", false},        {"3", 0, "0", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    StakeScene s;
    s.Own(k.owned);
    s.TypeStake(k.typed);
    EXPECT_EQ(s.Stake(), QString::fromLatin1(k.shown));
    const forms::PictureBox& dialog = s.c.rewards().controls().Pic_buy;
    EXPECT_EQ(dialog.Visible.value(), k.offersPurchase);
    if (k.offersPurchase) {
      EXPECT_EQ(dialog.Left.value(), 320);
      EXPECT_EQ(dialog.Top.value(), 350);
      EXPECT_EQ(s.c.rewards().controls().Txt_buy_num.Text.value(), QStringLiteral("1")) << "the dialog was reset";
    }
    EXPECT_THAT(s.Orders(), IsEmpty()) << "typing sends nothing";
  }
}

// The room class of the own chipKey picks the limit row; "other" is the fallback, 99 the default
// without rows. The limit is computed at the first need and kept until the panels are reset.
TEST(StakePanel, TheLimitComesFromTheRoomClassRow) {
  struct Case {
    const char* name;
    std::int64_t chipKey;
    std::vector<match::RoomChip> rows;
    const char* shownFor600;
  };
  const std::vector<Case> cases = {
      {"class 3", 3 * kKeyUnit, {{"1", 99}, {"3", 499}}, "499"},
      {"1.5 rounds to 2", kKeyUnit * 3 / 2, {{"2", 200}, {"other", 300}}, "200"},
      {"no row: other", 5 * kKeyUnit, {{"1", 99}, {"other", 400}}, "400"},
      {"no row and no other", 5 * kKeyUnit, {{"1", 99}, {"2", 200}}, "0"},
      {"no rows", 5 * kKeyUnit, {}, "99"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StakeScene s;
    s.Own(1000);
    s.c.table().state.Detail[0].chipKey = k.chipKey;
    s.c.match().state.RoomChips = k.rows;
    s.TypeStake("600");
    EXPECT_EQ(s.Stake(), QString::fromLatin1(k.shownFor600));
  }
  StakeScene s;
  s.Own(1000);
  s.TypeStake("600");
  s.c.match().state.RoomChips = {{"0", 20}};
  s.TypeStake("600");
  EXPECT_EQ(s.Stake(), QStringLiteral("99")) << "kept until the reset";
  rewards::InitStakeAndPrizePanels(s.c);
  s.TypeStake("600");
  EXPECT_EQ(s.Stake(), QStringLiteral("20"));
}

TEST(StakePanel, PlusAndMinusStayWithinOneAndTheLimit) {
  StakeScene s;
  s.Own(500);
  rewards::RewardControls& r = s.c.rewards().controls();
  s.TypeStake("");
  r.Img_add_bt.Click();
  EXPECT_EQ(s.Stake(), QStringLiteral("1"));
  r.Img_reduce_bt.Click();
  EXPECT_EQ(s.Stake(), QStringLiteral("1"));
  s.TypeStake("99");
  r.Img_add_bt.Click();
  EXPECT_EQ(s.Stake(), QStringLiteral("99"));
  r.Img_reduce_bt.Click();
  EXPECT_EQ(s.Stake(), QStringLiteral("98"));
}

// A commit sends the stake once per stay at the table and remembers it for the login name.
TEST(StakePanel, ACommitSendsTheStakeAndRemembersIt) {
  StakeScene s;
  s.Own(5);
  rewards::RewardControls& r = s.c.rewards().controls();
  s.TypeStake("0");
  r.Img_chip_bt.Click();
  EXPECT_THAT(s.Orders(), IsEmpty()) << "no stake of 0";
  s.TypeStake("5");
  r.Img_chip_bt.Click();
  EXPECT_THAT(s.Orders(), ElementsAre(GoodsCommand{kGoodsStake, kCigarettes, 5}));
  EXPECT_FALSE(r.Img_chip_bt.Enabled);
  EXPECT_EQ(r.Img_chip_bt.Tag.value(), QStringLiteral("2"));
  EXPECT_TRUE(s.ShowsPicture(r.Img_chip_bt, 986));
  EXPECT_EQ(rewards::ReadDefaultStake(s.c.programFolder, "player1"), 5);
  r.Img_chip_bt.MouseMove(0, 0, 0, 0);
  r.Pic_prize.MouseMove(0, 0, 6000, 10);
  EXPECT_TRUE(s.ShowsPicture(r.Img_chip_bt, 986)) << "a committed button keeps its picture";
  rewards::InitStakeAndPrizePanels(s.c);
  EXPECT_TRUE(r.Img_chip_bt.Enabled) << "leaving the table allows a commit again";
}

// At a ready the box takes the remembered stake within the limit, 1 when fewer are owned, 0 with
// none, and the stake goes out; a goods message sends it only when it changed.
TEST(StakePanel, SyncingSetsTheRememberedStakeAndSendsIt) {
  struct Case {
    const char* name;
    std::int16_t remembered;  // 0: none
    std::int32_t owned;
    bool force;
    const char* before;
    const char* shown;
    std::vector<GoodsCommand> sent;
  };
  const std::vector<Case> cases = {
      {"none owned", 0, 0, true, "", "0", {}},
      {"fewer than remembered", 10, 4, true, "", "1", {{kGoodsStake, kCigarettes, 1}}},
      {"remembered", 3, 20, true, "3", "3", {{kGoodsStake, kCigarettes, 3}}},
      {"unchanged, not forced", 3, 20, false, "3", "3", {}},
      {"typed stake replaced", 3, 20, false, "7", "3", {{kGoodsStake, kCigarettes, 3}}},
      {"remembered above the limit", 150, 500, true, "", "99", {{kGoodsStake, kCigarettes, 99}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StakeScene s;
    if (k.remembered > 0) {
      ASSERT_TRUE(rewards::SaveDefaultStake(s.c.programFolder, "player1", k.remembered));
    }
    s.Own(k.owned);
    s.TypeStake(k.before);
    rewards::SyncStakeBox(s.c, k.force);
    EXPECT_EQ(s.Stake(), QString::fromLatin1(k.shown));
    EXPECT_EQ(s.Orders(), k.sent);
  }
}

// The reset runs the boxes' rules on the emptied texts, which offer the purchase dialog to a player
// without cigarettes, but leaves the dialog closed.
TEST(StakePanel, TheResetClosesThePurchaseDialogItsRulesOpened) {
  StakeScene s;
  rewards::RewardControls& r = s.c.rewards().controls();
  s.c.rewards().state.stakeSyncDone = true;
  s.c.rewards().state.stakeLimit = 40;
  r.Pic_chipinfo.Visible = true;
  s.TypeStake("3");
  r.Pic_buy.Visible = false;
  int offers = 0;
  r.Pic_buy.Move(0, 0);
  r.Txt_buy_num.Change = [&] { offers += r.Pic_buy.Left.value() == 320; };
  rewards::InitStakeAndPrizePanels(s.c);
  EXPECT_GT(offers, 0) << "the emptied stake box offered the dialog";
  EXPECT_FALSE(r.Pic_buy.Visible);
  EXPECT_EQ(s.Stake(), QStringLiteral("0"));
  EXPECT_TRUE(r.Pic_prize.Visible);
  EXPECT_FALSE(r.Pic_chipinfo.Visible);
  EXPECT_FALSE(s.c.rewards().state.stakeSyncDone);
  EXPECT_EQ(s.c.rewards().state.stakeLimit, 0);
  EXPECT_EQ(r.Lb_mysmoke.Caption.value(), QString());
  EXPECT_TRUE(r.lb_chipinfo.Caption.value().startsWith(QStringLiteral("1.系统默认下注为1支香烟")));
  EXPECT_EQ(r.lb_chipinfo.Caption.value().count(QStringLiteral("\r\n")), 4);
  for (int i = 0; i <= 11; ++i) EXPECT_FALSE(r.Lb_prize[i].Visible) << i;
}

// Hovering the pool digits opens the rules; leaving them for the rest of the panel closes rules a
// hover opened, and Escape closes them too.
TEST(StakePanel, TheRulesPopupFollowsThePointerAndTheCigarette) {
  StakeScene s;
  rewards::RewardControls& r = s.c.rewards().controls();
  r.Img_yan.Click();
  EXPECT_TRUE(r.Pic_chipinfo.Visible);
  r.Pic_prize.MouseMove(0, 0, 5000, 200);
  EXPECT_TRUE(r.Pic_chipinfo.Visible) << "no hover marked it yet";
  r.Img_yan.Click();
  EXPECT_FALSE(r.Pic_chipinfo.Visible);
  r.Pic_prize.MouseMove(0, 0, 400, 150);
  EXPECT_TRUE(r.Pic_chipinfo.Visible);
  r.Pic_prize.MouseMove(0, 0, 2200, 150);
  EXPECT_FALSE(r.Pic_chipinfo.Visible);
  r.Lb_prize[3].MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(r.Pic_chipinfo.Visible);
  r.Pic_chipinfo.KeyDown(65, 0);
  EXPECT_TRUE(r.Pic_chipinfo.Visible);
  r.Pic_chipinfo.KeyDown(27, 0);
  EXPECT_FALSE(r.Pic_chipinfo.Visible);
}

TEST(StakePanel, ButtonsShowTheirHoverPictureUntilThePanelIsHovered) {
  StakeScene s;
  rewards::RewardControls& r = s.c.rewards().controls();
  const std::vector<std::tuple<forms::Image*, int, int>> buttons = {
      {&r.Img_add_bt, 980, 981}, {&r.Img_reduce_bt, 982, 983}, {&r.Img_chip_bt, 984, 985},
      {&r.Img_buy_bt, 976, 977}, {&r.Img_yan, 963, 962}};
  for (const auto& [button, normal, hover] : buttons) {
    button->MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(s.ShowsPicture(*button, hover)) << hover;
    EXPECT_EQ(button->Tag.value(), QStringLiteral("1"));
  }
  r.Pic_prize.MouseMove(0, 0, 6000, 10);
  for (const auto& [button, normal, hover] : buttons) {
    EXPECT_TRUE(s.ShowsPicture(*button, normal)) << normal;
    EXPECT_EQ(button->Tag.value(), QStringLiteral("0"));
  }
}

}  // namespace
