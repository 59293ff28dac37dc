#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "chat/chat.h"
#include "chat/emoticon_picker.h"
#include "chat/notices.h"
#include "chat/quick_phrases.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "support/chat_scene.h"
#include "support/screenshot.h"

namespace chat {
namespace {

// The chat windows as a player sees them, saved into the build folder for people to look at.
void Save(forms::Form& window, const char* name) {
  SaveScreenshot(window, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/%1.png").arg(name));
}

TEST(ChatScreenshots, History) {
  ChatScene s;
  for (const char* line : {"p8说道： 大家好", "老王说道： 快点出牌吧", "p16对你说 ：这把牌不错，下一把一起加油，别放炮",
                           "您使用动态表情，消耗50金币!"}) {
    QString text = QString::fromUtf8(line);
    ShowSysMsg(s.c, text);
  }
  Save(s.c.chat().Talk().Get(), "chat_history");
}

// The ticker's two lines over the table, the upper one moved up from below.
TEST(ChatScreenshots, TickerOnTheTable) {
  ChatScene s;
  for (const char* line : {"p8说道： 大家好", "老王说道： 快点出牌吧", "您使用动态表情，消耗50金币!"}) {
    QString text = QString::fromUtf8(line);
    ShowSysMsg(s.c, text);
  }
  SaveTableScreenshot(s.c.mainForm(), 1.0f, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR), QStringLiteral("chat_ticker"));
}

TEST(ChatScreenshots, QuickPhrases) {
  ChatScene s;
  QTemporaryDir folder;
  s.c.programFolder = folder.path().toStdString();
  QFile ini(folder.filePath("chat.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  const std::string gbk = platform::text::EncodeGbk(
      "[Phrase2]\nnum=6\n1=大家好，很高兴见到各位\n2=快点吧，我等到花儿也谢了\n3=你的牌打得太好了\n"
      "4=不要走，决战到天亮\n5=又断线了，网络怎么这么差\n6=下次再玩吧\n");
  ini.write(gbk.data(), static_cast<qint64>(gbk.size()));
  ini.close();
  Save(s.c.chat().huifu().Get(), "quick_phrases");
}

TEST(ChatScreenshots, EmoticonPicker) {
  ChatScene s;
  imgword1_Click(s.c);
  Save(s.c.chat().frmBiaoqing().Get(), "emoticon_picker");
}

}  // namespace
}  // namespace chat
