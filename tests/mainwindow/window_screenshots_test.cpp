#include <gtest/gtest.h>

#include <QString>

#include "app/program.h"
#include "launch/launch_arguments.h"
#include "platform/text/gbk_codec.h"
#include "support/event_helpers.h"
#include "support/fake_platform.h"
#include "support/goods_catalog_folder.h"
#include "support/rules_fixture.h"
#include "support/screenshot.h"
#include "support/settings_fixture.h"
#include "support/table_fixture.h"
#include "ui/layout_scale.h"

namespace mainwindow {
namespace {

// The windows as a player sees them, saved into the build folder for people to look at.
void Save(forms::Form& window, const char* name) {
  SaveScreenshot(window, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/%1.png").arg(name));
}

TEST(WindowScreenshots, SettingsWindow) {
  SettingsScene s;
  s.sound.SystemSoundOn = false;
  SettingsForm& f = s.VosSet.Get();
  SendMouse(f.Command1[0].widget(), QEvent::MouseMove, {3, 3}, Qt::NoButton);
  Save(f, "settings_window");
}

TEST(WindowScreenshots, RulesWindow) {
  RulesScene s;
  s.WriteRules(platform::text::EncodeGbk(
      "一、本游戏由五人参加，使用三副牌，共一百六十二张，其中大小王各三张。\r\n"
      "二、每局开始时随机确定一名地主，地主与叫到的同伴一起对抗其余玩家。\r\n"
      "三、发牌后可选择亮牌，亮牌的玩家得分加倍。\r\n"
      "四、地主叫一张牌，持有此牌的玩家成为地主的同伴。\r\n"
      "五、出牌时须大过上家所出的牌；炸弹可压任何非炸弹的牌型，张数多的炸弹更大。\r\n"
      "六、先出完手中所有牌的一方获胜，按剩余牌数与炸弹个数结算分数。\r\n"
      "七、逃跑或长时间不出牌将由系统托管并扣分。"));
  Save(s.rule.Get(), "rules_window");
}

// A hand in play on the laid-out table, so the picture shows what a player sees: the names, gold and
// heads of the seats, the own hand with two cards raised, a play at the left seat, the clock and the
// play buttons.
void ShowAHandInPlay(LaidOutTable& t, float scale) {
  const ui::LayoutScale s{scale};
  const app::TableControls& f = t.f;
  const char* names[] = {"我", "左边玩家", "李四", "王五", "右边玩家"};
  for (int i = 0; i <= 4; ++i) {
    resources::LoadResPicture(t.pictures, resources::PictureId(t.pictures.AvatarPics[i * 3]), "GIF",
                              f.seats.Tou[i]);
    f.seats.Nid[i].Caption = QString::fromUtf8(names[i]);
    f.seats.Cash[i].Caption = QStringLiteral("金币: %1").arg(12000 + 850 * i);
    f.seats.Level[i].Caption = QStringLiteral("等级: 农民");
  }
  f.bars.name1.Caption = QString::fromUtf8(names[1]);
  f.bars.name2.Caption = QString::fromUtf8(names[4]);
  f.play.Location.Caption = QStringLiteral("休闲一区 3号桌");
  for (int i = 0; i < 12; ++i) {
    forms::Image& card = f.cards.cardImage0[i];
    resources::LoadResPicture(t.pictures, resources::PictureId(t.pictures.HandCardPics[16 * (i % 4) + 3 + i]),
                              "GIF", card);
    card.Move(s(260 + 26 * i), s(i == 4 || i == 5 ? 548 : 568), s(90), s(120));
    card.Visible = true;
  }
  for (int i = 0; i < 3; ++i) {
    forms::Image& card = f.cards.cardImage1[37 - i];
    card.Stretch = true;
    resources::LoadResPicture(t.pictures, resources::PictureId(t.pictures.SmallCardPics[16 * i + 9]), "GIF",
                              card);
    card.Move(s(120 + 18 * i), s(330));
    card.Visible = true;
  }
  for (int i = 0; i <= 2; ++i) {
    f.play.Operation[i].Visible = true;
    f.play.Operation[i].Enabled = true;
  }
  f.play.Time_Img.Visible = true;
  f.play.Number.Visible = true;
}

TEST(WindowScreenshots, TableAtBothScales) {
  for (float scale : {kLarge, kSmall}) {
    LaidOutTable t(scale);
    MainForm& f = t.form;
    f.Move(0, 0, f.Pic1.Width, f.Pic1.Height);
    t.LayOutCards(scale);
    ShowAHandInPlay(t, scale);
    Save(f, scale == kLarge ? "table_1024x768" : "table_800x600");
  }
}

// A larger screen frames the table: the title strip above it with the icon, caption and buttons.
TEST(WindowScreenshots, FramedTableOnALargeScreen) {
  FakePlatform p;
  p.hallLink.AddWindow(launch::kDefaultHallTitle);
  p.screen.size = {1280, 1024};
  app::Program c(p.platform);
  launch::LaunchArguments line;
  line.loginName = "player1";
  line.serverHost = "127.0.0.1";
  line.serverPort = 4000;
  line.tableTitle = "休闲一区 3号桌";
  line.hallBaseDir = GoodsCatalogFolder(line.siteNumber);
  c.Start(*launch::BuildLaunchLine(line));
  Save(c.mainForm(), "table_framed_1280x1024");
}

}  // namespace
}  // namespace mainwindow
