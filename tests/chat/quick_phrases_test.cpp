/*
 * Checks the phrase window from its source, chat.ini, to the line sent and the voice played. The
 * lists are filled when the window is created, so a test writes the file before it first calls
 * Window(), and unloads the window to have a changed file read. A double click sends the selected
 * row under its number counted from 1, publicly or to the seat whose prefix is pending, and closes
 * the window. The last test covers the button that opens and closes the window.
 */
#include "chat/quick_phrases.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "protocol/chat_messages.h"
#include "resources/sound_player.h"
#include "support/chat_scene.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QuickPhrases : public ::testing::Test, public ChatScene {
 protected:
  // Points the client at the temporary folder, where the window then looks for chat.ini.
  QuickPhrases() { c.programFolder = folder.path().toStdString(); }

  // chat.ini as the hall's tools write it: GBK.
  void WriteIni(const std::string& utf8) {
    QFile file(folder.filePath("chat.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string gbk = platform::text::EncodeGbk(utf8);
    file.write(gbk.data(), static_cast<qint64>(gbk.size()));
  }
  std::vector<QString> Lines(forms::ListBox& list) {
    std::vector<QString> lines;
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
    return lines;
  }
  HuifuForm& Window() { return c.chat().huifu().Get(); }
  void DoubleClick(forms::ListBox& list, int index) {
    // The double click acts on the selected row, so the row has to be set first.
    list.ListIndex = index;
    list.DblClick();
  }

  QTemporaryDir folder;
};

TEST_F(QuickPhrases, TheListsComeFromChatIni) {
  // Blanks around a phrase are dropped, and "3abc" still counts as 3. The missing key 2 keeps its
  // row, so the third phrase stays number 3 instead of moving up.
  WriteIni(
      "[Phrase1]\nnum=2\n1=快点吧\n2= 等等 \n"
      "[Phrase2]\nnum=3abc\n1=你好\n3=再见\n");
  EXPECT_THAT(Lines(Window().List1), ElementsAre("快点吧", "等等"));
  EXPECT_THAT(Lines(Window().List2), ElementsAre("你好", "", "再见")) << "a missing key is an empty phrase";
}

TEST_F(QuickPhrases, AMissingEmptyOrOddFileGivesEmptyOrBoundedLists) {
  struct Case {
    const char* name;
    std::optional<std::string> ini;
    int plain;
  };
  // A count that is no number or is negative gives an empty list. A huge one is cut to 255 rows,
  // of which all but the first are empty phrases here, as only key 1 exists.
  const Case kCases[] = {
      {"missing", std::nullopt, 0},
      {"empty", "", 0},
      {"no number", "[Phrase2]\nnum=x\n1=a\n", 0},
      {"negative", "[Phrase2]\nnum=-4\n1=a\n", 0},
      {"more than one byte can number", "[Phrase2]\nnum=2000000000\n1=a\n", 255},
  };
  for (const Case& k : kCases) {
    // The file of the case before has to go, or the "missing" state could not be told from it, and
    // the unload below forces a new read.
    QFile::remove(folder.filePath("chat.ini"));
    if (k.ini) WriteIni(*k.ini);
    c.chat().huifu().Unload();
    EXPECT_EQ(Window().List2.ListCount(), k.plain) << k.name;
    EXPECT_EQ(Window().List1.ListCount(), 0) << k.name;
  }
  QFile::remove(folder.filePath("chat.ini"));
  c.chat().huifu().Unload();
  // Selects row 0 of a list without rows: the double click must cope with an index that has no
  // phrase behind it.
  DoubleClick(Window().List2, 0);
  EXPECT_THAT(SentLines(), IsEmpty()) << "an empty list sends nothing";
}

TEST_F(QuickPhrases, APlainPhraseGoesOutPublicOrPrivateAndTheWindowCloses) {
  WriteIni("[Phrase2]\nnum=3\n1=一\n2=二\n3=三\n");
  chat::imgword2_Click(c);
  ASSERT_TRUE(Window().Visible);
  DoubleClick(Window().List2, 2);
  EXPECT_THAT(SentLines(), ElementsAre(SentLine{"老王说道: 三", 0, protocol::kChatPlainPhrase, 3}));
  EXPECT_FALSE(Window().Visible);

  // The prefix of seat 2 with typed text behind it: the phrase goes to seat 2 alone, the text goes.
  c.table().seats().Tou.Click(2);
  Type(Box() + "打字");
  DoubleClick(Window().List2, 0);
  // The phrase takes the place of the typed text, and afterwards box and prefix are both empty, so
  // the next line would be public.
  EXPECT_THAT(SentLines(), ElementsAre(SentLine{"老王对" + Nickname(2) + "说 ：一", c.table().state.Seats[2].SeatBit,
                                                protocol::kChatPlainPhrase, 1}));
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(c.chat().state.chatPrefix, "");

  // Logged out, the same double click sends nothing.
  c.data.loggedIn = false;
  DoubleClick(Window().List2, 1);
  EXPECT_THAT(SentLines(), IsEmpty());
}

TEST_F(QuickPhrases, AVoicedPhraseAlsoPlaysTheOwnVoice) {
  WriteIni("[Phrase1]\nnum=2\n1=一\n2=二\n");
  resources::StartSound(c.sound, "/game");
  // Forgets whatever StartSound may have started, so that only the phrase's own voice is compared.
  p.waveOutput.started.clear();
  protocol::UserRecord& own = c.table().state.Detail[0];
  own.voiceSet = "27";
  own.voiceVariant = "1";
  own.sex = 0;
  own.voiceNo = 3;
  DoubleClick(Window().List1, 1);
  EXPECT_THAT(SentLines(), ElementsAre(SentLine{"老王说道: 二", 0, protocol::kChatVoicedPhrase, 2}));
  // The file name is built from the player's own voice fields and the phrase number, here set 27,
  // variant 1 and phrase 2.
  EXPECT_THAT(p.waveOutput.started, ElementsAre(c.sound.PkSoundDir + "v2710300202.wav"));
}

TEST_F(QuickPhrases, TheButtonOpensThePlainListOverTheChatBoxAndClosesIt) {
  c.chat().Talk().Get().Show();
  imgword2_Click(c);
  EXPECT_FALSE(c.chat().Talk().Get().Visible);
  HuifuForm& f = Window();
  const mainwindow::MainForm& table = c.mainForm();
  EXPECT_TRUE(f.Visible);
  EXPECT_TRUE(f.List2.Visible);
  EXPECT_FALSE(f.List1.Visible);
  // The window is placed relative to the table picture, 63.2 % down and 30 % across, within one
  // unit for rounding.
  EXPECT_NEAR(f.Top, table.Top + table.Pic1.Top + 0.632 * table.Pic1.Height, 1);
  EXPECT_NEAR(f.Left, table.Left + table.Pic1.Left + 0.3 * table.Pic1.Width, 1);
  imgword2_Click(c);
  EXPECT_FALSE(f.Visible);

  // The hover picture: once while the Tag reads 0.
  forms::Image& button = c.chat().controls().imgword2;
  c.chat().controls().imgword2.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(button.Tag.value(), "1");
  EXPECT_TRUE(ShowsPicture(button, 997));
}

}  // namespace
}  // namespace chat
