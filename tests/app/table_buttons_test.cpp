/*
 * Presses the buttons of the table's row and checks what each press leaves behind: chat lines,
 * pictures, windows, calls to the plug-in. The fixture seats the player at a running table; a test
 * then sets the state a button reads, calls AnNiu_Click or raises the control's own event, and
 * reads the state, the forms or the sent frames back. A second press of a window button closes
 * what the first one opened, so the window tests press in pairs.
 */
#include "app/table_buttons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/exit_form.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/talk_window.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "platform/text/gbk_codec.h"
#include "platform/text/gbk_text.h"
#include "protocol/chat_messages.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/player/play_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table/player/table_button_pictures.h"

namespace app {
namespace {

const QString kPrefix = QStringLiteral("你对小李说 ：");
constexpr std::uint8_t kTargetSeat = 8;

class TableButtonsTest : public ::testing::Test, public Scene {
 protected:
  TableButtonsTest() {
    SitAtRunningTable();
    // The expected chat lines open with this name. The state holds it as GBK bytes, and ChatLines
    // turns the sent text back into a QString for comparing.
    c.table().state.Detail[0].username = platform::text::EncodeGbk("老王");
  }

  mainwindow::MainForm& form() { return c.mainForm(); }
  // The chat lines sent, as text, with their private target.
  std::vector<std::pair<QString, int>> ChatLines() {
    std::vector<std::pair<QString, int>> lines;
    // The cases compare the whole list after each press, which relies on SentOnceWritten giving
    // only the frames sent since the previous call.
    for (const protocol::CommandFrame& f : SentOnceWritten()) {
      if (f.commandCode() != protocol::CommandCode::Chat) continue;
      const protocol::ChatMessage m = protocol::ReadChatMessage(f);
      EXPECT_EQ(m.seatBit, kOwnSeatBit);
      EXPECT_EQ(m.kind, 0);
      lines.emplace_back(platform::text::GbkText(m.textGbk), m.privateTarget);
    }
    return lines;
  }
};

// The prefix is cut out wherever it stands in the box, and its presence there makes the line
// private: 嗯 + prefix + 走 leaves 嗯走, sent to seat 8 as 老王对小李说 ：嗯走. If only blanks remain after the
// cut, nothing is sent and the prefix stays for the next line. Two blanks without the prefix are
// different: they go out publicly and the prefix is dropped.
TEST_F(TableButtonsTest, SendButtonSendsTheChatBoxAsPublicOrPrivateLine) {
  struct Case {
    const char* name;
    bool loggedIn;
    QString box;
    QString prefix;
    std::vector<std::pair<QString, int>> sent;
    QString boxAfter;
    QString prefixAfter;
  };
  const QString kPrivate = QStringLiteral("老王对小李说 ：");
  const Case kCases[] = {
      {"public", true, "你好", "", {{QStringLiteral("老王说道： 你好"), 0}}, "", ""},
      {"private", true, kPrefix + "走吧", kPrefix, {{kPrivate + "走吧", kTargetSeat}}, "", ""},
      {"prefix in the middle: only the prefix goes",
       true,
       "嗯" + kPrefix + "走",
       kPrefix,
       {{kPrivate + "嗯走", kTargetSeat}},
       "",
       ""},
      {"only the prefix", true, " " + kPrefix + " ", kPrefix, {}, "", kPrefix},
      {"empty box", true, "", kPrefix, {}, "", kPrefix},
      {"blanks with a prefix set go out public",
       true,
       "  ",
       kPrefix,
       {{QStringLiteral("老王说道：   "), 0}},
       "",
       ""},
      {"not logged in", false, "你好", kPrefix, {}, "你好", kPrefix},
  };
  for (const Case& k : kCases) {
    // A press can change the box and the prefix, so each case sets all its inputs again.
    c.data.loggedIn = k.loggedIn;
    c.chat().state.chatPrefix = k.prefix;
    c.chat().state.chatTargetSeat = kTargetSeat;
    c.chat().controls().Chat.Text = k.box;
    AnNiu_Click(c, 0);
    EXPECT_EQ(ChatLines(), k.sent) << k.name;
    EXPECT_EQ(c.chat().controls().Chat.Text.value(), k.boxAfter) << k.name;
    EXPECT_EQ(c.chat().state.chatPrefix, k.prefixAfter) << k.name;
  }
}

// A button's hover picture is the entry right after its normal one. Button 2 has a pair for
// firstStart (4 and 5) and another hover entry, 7, for later, which shifts the buttons behind it:
// button 1 hovers at 2 × 1 + 1 = 3, but button 3 at 2 × 3 + 3 = 9.
TEST_F(TableButtonsTest, HoverPictureLoadsOnceWhileTheFlagStays) {
  c.table().state.firstStart = true;
  c.table().state.roundNum = 0;
  c.table().play().AnNiu.MouseMove(2, 0, 0, 0, 0);
  EXPECT_TRUE(c.table().state.AnNiuHover[2]);
  EXPECT_TRUE(ShowsPicture(c.table().play().AnNiu[2], TablePicture(5))) << "start pair before the first hand";

  table::LoadTableButtonPicture(c, 2, false);  // the picture changes meanwhile, the flag stays
  table::AnNiu_MouseMove(c, 2);
  EXPECT_TRUE(ShowsPicture(c.table().play().AnNiu[2], TablePicture(4))) << "not reloaded";

  c.table().state.firstStart = false;
  for (const auto& [index, entry] : {std::pair{0, 1}, {1, 3}, {2, 7}, {3, 9}, {8, 19}}) {
    // Needed above all for button 2, whose flag is still set from the first part and would keep
    // entry 4 in place.
    c.table().state.AnNiuHover[index] = false;
    table::AnNiu_MouseMove(c, index);
    EXPECT_TRUE(ShowsPicture(c.table().play().AnNiu[index], TablePicture(entry))) << index;
  }
}

// The row runs from 0 to 8, so -1 and 9 are the nearest indexes outside it. Loaded is asked
// because merely creating a window would already be an effect.
TEST_F(TableButtonsTest, IndexOutsideTheRowDoesNothing) {
  for (int index : {-1, 9}) {
    AnNiu_Click(c, index);
    table::AnNiu_MouseMove(c, index);
  }
  EXPECT_FALSE(c.chat().Talk().Loaded());
  EXPECT_FALSE(c.frmExit().Loaded());
  EXPECT_FALSE(form().WindowState == forms::WindowState::Minimized);
}

TEST_F(TableButtonsTest, ChatHistoryOpensUnderTheTableTopmostAndCloses) {
  form().Move(1500, 900, 15360, 11520);
  for (const float scaleY : {1.0f, 0.78125f}) {
    c.window.ScaleY = scaleY;
    c.table().play().AnNiu.Click(1);
    chat::TalkForm& talk = c.chat().Talk().Get();
    EXPECT_TRUE(talk.Visible);
    EXPECT_TRUE(talk.Topmost());
    EXPECT_DOUBLE_EQ(talk.Top, 900 + form().Pic1.Top + 0.632 * form().Pic1.Height);
    // At scale 1 the left edge is 1500 + 0.3 × 15360 = 6108; at the smaller scale it is 0.22 ×
    // 15360 = 3379.2, with the table's own Left not added.
    EXPECT_DOUBLE_EQ(talk.Left, scaleY < 1 ? 0.22 * 15360 : 1500 + 0.3 * 15360) << scaleY;
    AnNiu_Click(c, 1);
    EXPECT_FALSE(talk.Visible);
  }
}

// The seven plug-in calls add up from the loop, where three of the four windows report both
// presses (3 × 2 = 6), and the one extra press that opens the settings again to measure their
// place.
TEST_F(TableButtonsTest, SmallWindowsToggleInPlaceAndTellThePlugin) {
  MockPropsPlugin& plugin = LoadMockPropsPlugin(c);
  // Settings, record and history: each press; rules never.
  EXPECT_CALL(plugin, setbankstate(props::kBankShown)).Times(7);
  form().Move(1500, 900, 15360, 11520);
  struct Case {
    int index;
    forms::Form* window;
  };
  const Case kCases[] = {{3, &c.VosSet().Get()},
                         {5, &c.table().Score().Get()},
                         {6, &c.table().Hero().Get()},
                         {7, &c.rule().Get()}};
  for (const Case& k : kCases) {
    AnNiu_Click(c, k.index);
    EXPECT_TRUE(k.window->Visible) << k.index;
    AnNiu_Click(c, k.index);
    EXPECT_FALSE(k.window->Visible) << k.index;
  }

  mainwindow::SettingsForm& settings = c.VosSet().Get();
  AnNiu_Click(c, 3);
  EXPECT_DOUBLE_EQ(settings.Left, 1500 + form().Pic1.Left + form().Pic1.Width - settings.Width);
  EXPECT_DOUBLE_EQ(settings.Top,
                   900 + form().Pic1.Top + form().Pic1.Height - settings.Height - 1700 * c.window.ScaleX);
  ::testing::Mock::VerifyAndClearExpectations(&plugin);
  EXPECT_CALL(plugin, setbankstate(props::kBankShown)).Times(::testing::AnyNumber());
  for (forms::Form* centred : {static_cast<forms::Form*>(&c.table().Score().Get()),
                               static_cast<forms::Form*>(&c.table().Hero().Get())}) {
    AnNiu_Click(c, centred == &c.table().Score().Get() ? 5 : 6);
    EXPECT_DOUBLE_EQ(centred->Left, 1500 + (15360 - centred->Width) / 2);
    EXPECT_DOUBLE_EQ(centred->Top, 900 + (11520 - centred->Height) / 2);
  }
}

// The rules window first opens over the middle of the table, owned by it, and stays where the player
// drags it.
TEST_F(TableButtonsTest, TheRulesWindowOpensOverTheTableAndKeepsItsPlace) {
  form().Move(1500, 900, 15360, 11520);
  AnNiu_Click(c, 7);
  mainwindow::RulesForm& rules = c.rule().Get();
  EXPECT_TRUE(rules.Visible);
  EXPECT_TRUE(rules.OwnedBy(form()));
  EXPECT_DOUBLE_EQ(rules.Left, 1500 + (15360 - rules.Width) / 2);
  EXPECT_DOUBLE_EQ(rules.Top, 900 + (11520 - rules.Height) / 2);
  // Of the two presses that follow, the first hides the window and the second shows it again; were
  // it centred on each opening, this place would be lost.
  rules.Move(300, 600);
  AnNiu_Click(c, 7);
  AnNiu_Click(c, 7);
  EXPECT_TRUE(rules.Visible);
  EXPECT_DOUBLE_EQ(rules.Left, 300);
  EXPECT_DOUBLE_EQ(rules.Top, 600);
}

// The lottery flag wins: with it set, a running hand brings up neither Image1 nor Image2.
// Otherwise Image1 shows in each case, and Image2 joins it only for a hand the player takes part
// in, not for a watched one.
TEST_F(TableButtonsTest, ExitButtonPlacesTheDialogAndChoosesItsNotes) {
  struct Case {
    const char* name;
    bool lottery;
    bool inGame;
    bool watching;
    bool image1, image2, image3;  // shown after the press, whatever an earlier opening left
  };
  const Case kCases[] = {
      {"the command-13 animation", true, true, false, false, false, true},
      {"a hand as a player", false, true, false, true, true, false},
      {"a hand watched", false, true, true, true, false, false},
      {"between hands", false, false, false, true, false, false},
  };
  form().Move(1500, 900);
  for (const Case& k : kCases) {
    c.table().state.lotteryAnimOn = k.lottery;
    c.table().state.inGame = k.inGame;
    c.window.watchMode = k.watching;
    app::ExitForm& dialog = c.frmExit().Get();
    AnNiu_Click(c, 8);
    EXPECT_TRUE(dialog.Visible) << k.name;
    EXPECT_EQ(dialog.Image1.Visible, k.image1) << k.name;
    EXPECT_EQ(dialog.Image2.Visible, k.image2) << k.name;
    EXPECT_EQ(dialog.Image3.Visible, k.image3) << k.name;
    EXPECT_DOUBLE_EQ(dialog.Top, (900 + form().Pic1.Top + form().Pic1.Height - dialog.Height) / 2) << k.name;
    EXPECT_DOUBLE_EQ(dialog.Left, (1500 + form().Pic1.Left + form().Pic1.Width - dialog.Width) / 2) << k.name;
    AnNiu_Click(c, 8);
    EXPECT_FALSE(dialog.Visible) << k.name;
  }
}

TEST_F(TableButtonsTest, HideButtonMinimisesHidesThePopupsAndRunsTheBossKey) {
  MockPropsPlugin& plugin = LoadMockPropsPlugin(c);
  // 112 is the key code of F1: the button hands the plug-in the same key as a press of the boss
  // key, exactly once.
  EXPECT_CALL(plugin, SetKeyDown(112)).Times(1);
  EXPECT_CALL(plugin, FixBuffPos()).Times(::testing::AnyNumber());
  form().Show();
  c.chat().Talk().Get().Show();
  c.table().Hero().Get().Show();
  AnNiu_Click(c, 4);
  EXPECT_EQ(form().WindowState.value(), forms::WindowState::Minimized);
  EXPECT_FALSE(c.chat().Talk().Shown());
  EXPECT_FALSE(c.table().Hero().Shown());
  EXPECT_TRUE(c.window.bossKeyActive);
}

}  // namespace
}  // namespace app
