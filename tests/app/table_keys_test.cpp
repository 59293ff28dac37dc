/*
 * Feeds keys to the table's two handlers, Form_KeyDown of the window and Pic1_KeyDown of the table
 * surface, and checks which of them acts. The window's handler passes function keys to the
 * plug-in, the surface's deals with Esc and the Alt and C chord, and both know F1. The earlier
 * tests call the handlers directly with key codes; the last three send Qt events, so focus and
 * window activation decide where a key ends up.
 */
#include "app/table_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "app/exit_form.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/talk_window.h"
#include "mainwindow/settings_window.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/event_helpers.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/table.h"

namespace app {
namespace {

using ::testing::_;
using ::testing::AnyNumber;

// Windows virtual-key codes, the numbers the handlers take. They differ from the Qt::Key values
// that the tests with real events send.
constexpr int kEsc = 27, kAlt = 18, kShift = 16, kC = 67, kF1 = 112, kF3 = 114, kF7 = 118;

class TableKeysTest : public ::testing::Test, public Scene {
 protected:
  TableKeysTest() { SitAtRunningTable(); }
  mainwindow::MainForm& form() { return c.mainForm(); }
  MockPropsPlugin& Plugin() {
    MockPropsPlugin& plugin = LoadMockPropsPlugin(c);
    // Allowed at any count, so that the tests judge only the calls they name themselves.
    EXPECT_CALL(plugin, FixBuffPos()).Times(AnyNumber());
    return plugin;
  }
  void Keys(std::initializer_list<int> codes) {
    for (int code : codes) Pic1_KeyDown(c, code, 0);
  }
};

TEST_F(TableKeysTest, FunctionKeysReachThePluginUnlessTheChatBoxHasTheFocus) {
  struct Case {
    const char* name;
    int key;
    bool chatFocus;
    bool heard;
  };
  const Case kCases[] = {
      {"F3 on the table", kF3, false, true},
      {"F3 in the chat box", kF3, true, false},
      {"F6", 117, false, true},
      {"F7", kF7, false, false},
      {"Esc", kEsc, false, false},
  };
  for (const Case& k : kCases) {
    MockPropsPlugin& plugin = Plugin();
    // GoogleMock tries the newest expectation first. The one for the case's own key, added next,
    // takes its single call, and any other key falls through to this one and fails the case.
    EXPECT_CALL(plugin, SetKeyDown(_)).Times(0);
    if (k.heard) EXPECT_CALL(plugin, SetKeyDown(k.key)).Times(1);
    c.chat().state.chatHasFocus = k.chatFocus;
    Form_KeyDown(c, k.key, 0);
    EXPECT_FALSE(c.window.bossKeyActive) << k.name;
    EXPECT_FALSE(c.frmExit().Shown()) << k.name;
    ::testing::Mock::VerifyAndClearExpectations(&plugin);
  }
}

TEST_F(TableKeysTest, F1IsTheBossKeyInBothHandlersAndThePluginHearsItEachTime) {
  MockPropsPlugin& plugin = Plugin();
  EXPECT_CALL(plugin, SetKeyDown(kF1)).Times(2);
  // With this flag set F3 would not reach the plug-in, as the test above shows; F1 gets through
  // all the same.
  c.chat().state.chatHasFocus = true;
  form().Show();
  Form_KeyDown(c, kF1, 0);
  EXPECT_TRUE(c.window.bossKeyActive);
  EXPECT_EQ(form().WindowState.value(), forms::WindowState::Minimized);
  Pic1_KeyDown(c, kF1, 0);
}

TEST_F(TableKeysTest, EscClosesThePanelsThenTheFirstOfThreeElseOpensTheExitDialog) {
  rewards::RewardControls& rewards = c.rewards().controls();
  match::MatchControls& match = c.match().controls();
  match.Pic_sortDetail.Visible = true;
  match.Pic_matchDetail.Visible = true;
  rewards.Pic_buy.Visible = true;
  rewards.Pic_chipinfo.Visible = true;
  rewards.Pic_prizesort.Visible = true;

  // One press closes four of the five open panels and leaves Pic_prizesort, which takes a press of
  // its own. Only the third press finds nothing left to close and opens the exit dialog; from then
  // on Esc closes and reopens it in turn.
  Keys({kEsc});
  EXPECT_FALSE(match.Pic_sortDetail.Visible);
  EXPECT_FALSE(match.Pic_matchDetail.Visible);
  EXPECT_FALSE(rewards.Pic_buy.Visible);
  EXPECT_FALSE(rewards.Pic_chipinfo.Visible);
  EXPECT_TRUE(rewards.Pic_prizesort.Visible) << "one of the three per press";
  Keys({kEsc});
  EXPECT_FALSE(rewards.Pic_prizesort.Visible);
  EXPECT_FALSE(c.frmExit().Shown());

  // Set before the dialog first opens, because the choice of its pictures depends on whether a
  // hand is running.
  c.table().state.inGame = true;
  Keys({kEsc});
  ASSERT_TRUE(c.frmExit().Shown());
  app::ExitForm& dialog = c.frmExit().Get();
  EXPECT_TRUE(dialog.Image2.Visible) << "the warning while playing a hand";
  const double top = dialog.Top;
  Keys({kEsc});
  EXPECT_FALSE(c.frmExit().Shown());
  Keys({kEsc});
  EXPECT_TRUE(c.frmExit().Shown());
  EXPECT_DOUBLE_EQ(dialog.Top, top) << "the same middle position";
}

TEST_F(TableKeysTest, EscTellsTheLoadedPlugin) {
  MockPropsPlugin& plugin = Plugin();
  EXPECT_CALL(plugin, setbankstate(props::kBankShown)).Times(1);
  Keys({kEsc});
}

TEST_F(TableKeysTest, AltAndCOneRightAfterTheOtherShowTheChatHistory) {
  struct Case {
    const char* name;
    std::initializer_list<int> keys;
    bool shown;
  };
  const Case kCases[] = {
      {"Alt then C", {kAlt, kC}, true},
      {"C then Alt", {kC, kAlt}, true},
      {"Alt, Shift, C", {kAlt, kShift, kC}, false},
      {"F7 between", {kAlt, kF7, kC}, false},
      {"C alone", {kC}, false},
  };
  form().Move(1500, 900, 15360, 11520);
  for (const Case& k : kCases) {
    c.chat().Talk().Unload();
    // Keys left from the previous case could complete a chord. The third case ends with C and the
    // fourth starts with Alt, which together would show the window and spoil a case that expects
    // it hidden.
    c.chat().state.AltCKeys = {0, 0};
    Keys(k.keys);
    EXPECT_EQ(c.chat().Talk().Shown(), k.shown) << k.name;
    if (!k.shown) continue;
    chat::TalkForm& talk = c.chat().Talk().Get();
    EXPECT_TRUE(talk.Topmost()) << k.name;
    // The chord places the window by the table's size alone: 0.66 × 11520 = 7603.2 from the top
    // and 0.3 × 15360 = 4608 from the left.
    EXPECT_DOUBLE_EQ(talk.Top, 0.66 * 11520) << k.name;
    EXPECT_DOUBLE_EQ(talk.Left, 0.3 * 15360) << k.name;
    EXPECT_EQ(c.chat().state.AltCKeys, (std::array<int, 2>{0, 0})) << k.name;
  }

  // The chat history's own keys: the same chord hides it again.
  chat::TalkForm& talk = c.chat().Talk().Get();
  talk.KeyDown(kAlt, 4);
  talk.KeyDown(kC, 4);
  EXPECT_FALSE(talk.Visible);
}

// Both keys go to the surface's widget, yet F3 is work of the window's handler and Esc of the
// surface's. One call for each shows that an event passes through both handlers without being
// acted on twice.
TEST_F(TableKeysTest, QtKeysReachTheTableWindowFirstThenTheTableSurface) {
  MockPropsPlugin& plugin = Plugin();
  EXPECT_CALL(plugin, SetKeyDown(kF3)).Times(1);
  EXPECT_CALL(plugin, setbankstate(props::kBankShown)).Times(1);
  SendKey(form().Pic1.widget(), Qt::Key_F3);
  SendKey(form().Pic1.widget(), Qt::Key_Escape);
  EXPECT_TRUE(c.frmExit().Shown());
}

// Each time the table window becomes the active one, what the player types goes into the chat box:
// on the first showing, and again after another window was active while the table surface had the
// focus. Esc there leaves the exit question closed.
TEST_F(TableKeysTest, ActivatingTheTableWindowPutsTheKeysIntoTheChatBox) {
  forms::TextBox& box = c.chat().controls().Chat;
  form().Show();
  for (const char* when : {"first showing", "back from another window"}) {
    QApplication::setActiveWindow(form().widget());
    // Emptied so that the second round must type its own letter; otherwise the box would hold aa.
    box.Text = QString();
    TypeInWindow(form().widget(), Qt::Key_A, QStringLiteral("a"));
    TypeInWindow(form().widget(), Qt::Key_Escape);
    EXPECT_EQ(box.Text.value(), "a") << when;
    EXPECT_FALSE(c.frmExit().Shown()) << when;

    // Takes the focus off the chat box before the other window becomes active, so the second round
    // passes only if activation itself brings the focus back.
    form().Pic1.SetFocus();
    c.VosSet().Get().Show();
    QApplication::setActiveWindow(c.VosSet().Get().widget());
  }
}

// Back from another application the keys go where the player left them, so Esc reaches the table;
// the chat box takes them only when the table becomes active after another window of the program,
// also when another application was active between the two.
TEST_F(TableKeysTest, TheChatBoxTakesTheKeysOnlyWhenTheTableFollowsAnotherWindowOfTheProgram) {
  QWidget* const settings = c.VosSet().Get().widget();
  // A null active window is how Qt sees the time when none of the program's own windows is active.
  QWidget* const anotherApplication = nullptr;
  struct Case {
    const char* name;
    std::vector<QWidget*> activeBetween;
    bool toChatBox;
  };
  const Case kCases[] = {
      {"another application", {anotherApplication}, false},
      {"the settings window", {settings}, true},
      {"the settings window, then another application", {settings, anotherApplication}, true},
      {"another application, then the settings window", {anotherApplication, settings}, true},
  };
  forms::TextBox& box = c.chat().controls().Chat;
  form().Show();
  c.VosSet().Get().Show();
  for (const Case& k : kCases) {
    QApplication::setActiveWindow(form().widget());
    // Activating the table may just have put the focus into the chat box, so the click moves it to
    // the surface to give each case the same start.
    ClickInWindow(form().widget(), QPoint(500, 300));
    ASSERT_TRUE(form().Pic1.widget()->hasFocus()) << k.name << ": a click on the felt focuses the table";
    for (QWidget* window : k.activeBetween) QApplication::setActiveWindow(window);
    QApplication::setActiveWindow(form().widget());
    TypeInWindow(form().widget(), Qt::Key_Escape);
    EXPECT_EQ(box.widget()->hasFocus(), k.toChatBox) << k.name;
    EXPECT_EQ(c.frmExit().Shown(), !k.toChatBox) << k.name;
    // A dialog left open by this case would still count as shown in the next one.
    c.frmExit().Unload();
  }
}

}  // namespace
}  // namespace app
