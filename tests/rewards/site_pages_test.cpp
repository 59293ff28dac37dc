/*
 * Presses the buttons that lead to the site's pages and checks the addresses handed to the shell,
 * the button pictures and the chat lines that explain a failure. The membership address is built
 * from the own name, password and key, while the other pages need only the host. The fake shell
 * records an address even when it answers that no browser was found, so a test can tell a failed
 * opening from one that was not tried. The last tests cover the exchange window itself: its
 * paging, its toggle button and what hides it.
 */
#include <gtest/gtest.h>

#include "app/exit_form.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "app/hover_resets.h"
#include "props/props.h"
#include "rewards/exchange_window.h"
#include "rewards/goods_window.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/site_pages.h"
#include "support/hall_fixture.h"
#include "table/table.h"

namespace rewards {
namespace {

// The own login name and password as the hall passed them (GBK), and the site's settings.
struct SitePagesScene : HallScene {
  // Seat 0 holds the own name. An empty key or a blank name is a case of its own, so each test
  // passes all three values.
  SitePagesScene(const std::string& loginName, const std::string& password, const std::string& key) {
    c.table().state.Seats[0].name = loginName;
    c.props().state.Prop_Password = password;
    c.settings = {.host = "pay.example.org:8080", .memberKey = key};
  }
  const std::vector<QString>& Opened() const { return p.shell.webAddresses; }
};

TEST(SitePages, TheMembershipPageCarriesTheEscapedNameAndPasswordAndTheirSignature) {
  const struct {
    const char* name;
    // The name is given as GBK bytes and is escaped byte by byte: \xcd\xf5 becomes %CD%F5, a blank
    // %20 and & becomes %26. A hex escape in a literal runs on through following hex digits, so
    // the blank before the a also ends \xf5.
    std::string loginName, password, key;
    QString address;
  } kCases[] = {
      {"blanks, & and a Chinese name", "\xcd\xf5 a&b", "p&w d", "qwertyui",
       "http://pay.example.org:8080/chongzhi/member.php?l=%CD%F5%20a%26b&z=p%26w%20d&m=24abca66775f970b63bbd9e3f966c02c"},
      {"another key signs otherwise", "\xc0\xcf\xcd\xf5", "secret", "asdfghjk",
       "http://pay.example.org:8080/chongzhi/member.php?l=%C0%CF%CD%F5&z=secret&m=8d8a82acd4be669bb6f0d4867eb480d5"},
  };
  for (const auto& k : kCases) {
    SitePagesScene s(k.loginName, k.password, k.key);
    img_buyvip_Click(s.c);
    EXPECT_EQ(s.Opened(), std::vector<QString>{k.address}) << k.name;
    EXPECT_TRUE(s.ShowsPicture(s.c.rewards().controls().img_buyvip, 913)) << k.name;

    // The exchange window's button opens the same page.
    exchangeFrm::img_buyvip_MouseDown(s.c);
    // The first button has already opened a page in this scene, so only the last address is
    // compared.
    EXPECT_EQ(s.Opened().back(), k.address) << k.name;
  }
  // Same name and password as the second case but another key, so the differing result shows that
  // the key enters the signature.
  EXPECT_EQ(MembershipSignature("\xc0\xcf\xcd\xf5", "secret", "qwertyui"), "ecc233aa09f28d95497f4321d24c2054");
}

TEST(SitePages, ABlankNameOpensNothingAndWithoutAKeyTheChatSaysSo) {
  {
    SitePagesScene s("   ", "secret", "qwertyui");
    // The picture is emptied first, so a click that changed it before checking the name would be
    // noticed.
    s.c.rewards().controls().img_buyvip.Picture = QPixmap();
    img_buyvip_Click(s.c);
    EXPECT_TRUE(s.Opened().empty());
    EXPECT_TRUE(s.c.rewards().controls().img_buyvip.Picture.value().isNull());
    // The chat may have no line at all or end with an empty one; both count as saying nothing.
    EXPECT_TRUE(s.Sysmsg(1).empty() || s.Sysmsg(1).back().isEmpty());
  }
  {
    SitePagesScene s("\xc0\xcf\xcd\xf5", "secret", "");
    img_buyvip_Click(s.c);
    exchangeFrm::img_buyvip_MouseDown(s.c);
    EXPECT_TRUE(s.Opened().empty());
    ASSERT_FALSE(s.Sysmsg(1).empty());
    EXPECT_EQ(s.Sysmsg(1).back(), QStringLiteral("会员购买暂不可用！"));
  }
}

TEST(SitePages, ARechargeButtonOpensItsPageOnceUntilThePointerReadiesItAgain) {
  SitePagesScene s("\xc0\xcf\xcd\xf5", "secret", "qwertyui");
  // Two images of the test's own stand in for the buttons, so both start from a known Tag of 0.
  forms::Image first(s.c.mainForm().Pic1);
  forms::Image second(s.c.mainForm().Pic1);
  first.Tag = QStringLiteral("0");
  second.Tag = QStringLiteral("0");
  img_chzhi_Click(s.c, first, 1);
  // The first click set the Tag to 2, and a click on that Tag opens nothing. The state belongs to
  // each image, so the second button still opens its page.
  img_chzhi_Click(s.c, first, 1);
  EXPECT_EQ(first.Tag, "2");
  EXPECT_TRUE(s.ShowsPicture(first, 1020));
  img_chzhi_Click(s.c, second, 2);
  EXPECT_EQ(s.Opened(), (std::vector<QString>{"http://pay.example.org:8080/netpay/netpaylog.php",
                                              "http://pay.example.org:8080/alipay"}));
  // Moving the pointer over the button brings back picture 1019 and lets the next click open the
  // page a third time.
  img_chzhi_MouseMove(s.c, first, 1);
  EXPECT_TRUE(s.ShowsPicture(first, 1019));
  img_chzhi_Click(s.c, first, 1);
  EXPECT_EQ(s.Opened().size(), 3u);

  // Without a host no page opens at all.
  s.c.settings.host.clear();
  exchangeFrm::exchange_MouseDown(s.c);
  EXPECT_EQ(s.Opened().size(), 3u);
}

TEST(SitePages, WithoutABrowserEveryPageButtonSaysSo) {
  const struct {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing; they only supply the
    // button and its index.
    void (*press)(Client&);
  } kCases[] = {
      {"membership", img_buyvip_Click},
      {"membership from the exchange window", exchangeFrm::img_buyvip_MouseDown},
      {"recharge", [](Client& c) { img_chzhi_Click(c, c.rewards().controls().img_chzhi[1], 1); }},
      {"second recharge", [](Client& c) { img_chzhi_Click(c, c.rewards().controls().img_chzhi[2], 2); }},
      {"exchange", exchangeFrm::exchange_MouseDown},
      {"goods exchange", FrmGoods::ImageExchange_Click},
  };
  for (const auto& k : kCases) {
    SitePagesScene s("\xc0\xcf\xcd\xf5", "secret", "qwertyui");
    s.p.shell.answer = false;
    k.press(s.c);
    // The address is recorded although the shell refuses it. Exactly one entry shows that the
    // button made a single attempt.
    ASSERT_EQ(s.Opened().size(), 1u) << k.name;
    const forms::ListBox& history = s.c.chat().Talk().Get().Text1;
    ASSERT_GT(history.ListCount(), 0) << k.name;
    EXPECT_EQ(history.List(history.ListCount() - 1).trimmed(), QStringLiteral("没有找到浏览器，无法打开网页！"))
        << k.name;
  }
}

TEST(SitePages, TheVipBadgeOpensThePopupForLevelsOneToSixOnly) {
  // 0 and 7 lie just outside the range, 1 and 6 on its ends. Level 1 shows picture 966 and level 6
  // picture 971.
  for (int level : {0, 1, 6, 7}) {
    SitePagesScene s("\xc0\xcf\xcd\xf5", "secret", "qwertyui");
    s.c.table().state.Detail[2].vip = level;
    img_vip_Click(s.c, 2);
    const rewards::RewardControls& r = s.c.rewards().controls();
    const bool opens = level >= 1 && level <= 6;
    EXPECT_EQ(r.img_vipshow.Visible, opens) << level;
    EXPECT_EQ(r.img_buyvip.Visible && r.img_vipclose.Visible, opens) << level;
    if (opens) {
      EXPECT_TRUE(s.ShowsPicture(r.img_vipshow, 965 + level)) << level;
    }
    // Closing runs for the levels that opened nothing as well, and must leave all three controls
    // hidden.
    img_vipclose_Click(s.c);
    EXPECT_FALSE(r.img_vipshow.Visible || r.img_buyvip.Visible || r.img_vipclose.Visible);
  }
}

TEST(ExchangeWindow, ThreePagesOfEightAndTheButtonOpensAndClosesIt) {
  SitePagesScene s("\xc0\xcf\xcd\xf5", "secret", "qwertyui");
  ImgJadeExch_MouseUp(s.c);
  ExchangeForm& f = s.c.rewards().exchangeFrm().Get();
  ASSERT_TRUE(f.Visible);
  EXPECT_EQ(f.page.Caption, "1/3");
  EXPECT_EQ(f.title1[1].Caption, "手机话费-10元");
  EXPECT_EQ(f.title2[2].Caption, "翡翠200个\n1张手机充值卡10元\n");
  // pageDown goes to the lower page number and pageUp to the higher one. At 1/3 there is no lower
  // page, so the caption stays.
  exchangeFrm::pageDown_Click(s.c);
  EXPECT_EQ(f.page.Caption, "1/3");

  exchangeFrm::pageUp_Click(s.c);
  exchangeFrm::pageUp_Click(s.c);
  EXPECT_EQ(f.page.Caption, "3/3");
  EXPECT_EQ(f.title1[1].Caption, "保温杯");  // entry 16
  EXPECT_EQ(f.title2[1].Caption, "翡翠178000个\n");
  // Entries count from 0 and the labels from 1, so label 4 on the third page is entry 19, the last
  // one. Labels 5 to 8 must be emptied, or they would still show entries of the second page.
  EXPECT_EQ(f.title1[4].Caption, "U盘-16G");
  for (int k = 5; k <= 8; ++k) {
    EXPECT_TRUE(f.title1[k].Caption.value().isEmpty() && f.title2[k].Caption.value().isEmpty()) << k;
    EXPECT_TRUE(f.exchangelist[k].Picture.value().isNull()) << k;
  }
  exchangeFrm::pageUp_Click(s.c);
  EXPECT_EQ(f.page.Caption, "3/3");

  exchangeFrm::exchange_MouseDown(s.c);
  EXPECT_EQ(s.Opened(), std::vector<QString>{"http://pay.example.org:8080/duihuan"});

  // The button closes the window when it is open. The form is hidden and not reset, so f can still
  // be read and the next press returns to the same page.
  ImgJadeExch_MouseUp(s.c);
  EXPECT_FALSE(f.Visible);
  ImgJadeExch_MouseUp(s.c);
  EXPECT_EQ(f.page.Caption, "3/3");  // the page survives hiding
}

TEST(ExchangeWindow, TheTableClickAndTheExitDialogHideIt) {
  const struct {
    const char* name;
    void (*hide)(app::Program&);
  } kCases[] = {{"table click", app::Pic1_Click}, {"leave confirmed", app::frmExit::pbCloseMe_Click}};
  // Each way of hiding gets its own scene with the window open, since the assertion before it
  // needs a window that is shown.
  for (const auto& k : kCases) {
    SitePagesScene s("\xc0\xcf\xcd\xf5", "secret", "qwertyui");
    ImgJadeExch_MouseUp(s.c);
    ASSERT_TRUE(s.c.rewards().exchangeFrm().Shown()) << k.name;
    k.hide(s.c);
    EXPECT_FALSE(s.c.rewards().exchangeFrm().Shown()) << k.name;
  }
}

}  // namespace
}  // namespace rewards
