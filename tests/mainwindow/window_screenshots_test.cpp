#include <gtest/gtest.h>

#include <QString>

#include "platform/text/gbk_codec.h"
#include "rules_fixture.h"
#include "settings_fixture.h"
#include "support/event_helpers.h"

namespace mainwindow {
namespace {

// The windows as a player sees them, saved into the build folder for people to look at.
void Save(forms::Form& window, const char* name) {
  window.Visible = true;
  RunEventsFor(50);
  const QString path = QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/%1.png").arg(name);
  EXPECT_TRUE(window.widget()->grab().save(path)) << path.toStdString();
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

}  // namespace
}  // namespace mainwindow
