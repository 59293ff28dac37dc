/*
 * Types into the chat box of a scene and checks what Enter, Backspace, F1 and clicks on the
 * players' heads do. Enter sends the box as one line if the gate is open, and then closes the gate
 * for 800 ms on the scene's clock. A head click puts a prefix into the box and sets a target seat,
 * which together make the next line private. The tests therefore follow three things side by side:
 * the box text, the stored prefix and target, and the lines sent.
 */
#include "chat/chat_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "platform/text/gbk_text.h"
#include "protocol/chat_messages.h"
#include "support/chat_scene.h"
#include "table/seat_controls.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Deriving from the scene as well gives each test a new scene of its own and lets it call Type,
// PressKey and Box directly.
class ChatInput : public ::testing::Test, public ChatScene {};

TEST_F(ChatInput, EnterSendsPublicAndPrivateLinesThroughTheFloodGate) {
  Type("你好");
  PressKey(13);
  EXPECT_THAT(SentLines(), ElementsAre(SentLine{"老王说道： 你好", 0, 0}));
  EXPECT_EQ(Box(), "");

  // 500 ms later the gate is still closed: the text goes, with a word why, and nothing is sent.
  p.clock.Advance(500);
  Type("再见");
  PressKey(13);
  // SentLines returns only what was sent since it was last asked, so the first line does not show
  // up again.
  EXPECT_THAT(SentLines(), IsEmpty());
  EXPECT_EQ(Box(), "");
  forms::ListBox& history = c.chat().Talk().Get().Text1;
  EXPECT_EQ(history.List(history.ListCount() - 1), QStringLiteral("（发送消息太快！）"));
  EXPECT_EQ(history.TopIndex, history.ListCount() - 1);

  // 800 ms after the accepted Enter it opens again; a head click makes the next line private.
  p.clock.Advance(300);
  c.table().seats().Tou.Click(2);
  EXPECT_EQ(Box(), "你对" + Nickname(2) + "说 ：");
  // Type replaces the whole box, so the prefix has to be passed along with the new words.
  Type(Box() + "走");
  PressKey(13);
  EXPECT_THAT(SentLines(),
              ElementsAre(SentLine{"老王对" + Nickname(2) + "说 ：走", c.table().state.Seats[2].SeatBit, 0}));
  EXPECT_EQ(c.chat().state.chatPrefix, "");
  EXPECT_EQ(c.chat().state.chatTargetSeat, c.table().state.Seats[2].SeatBit)
      << "the target stays after sending";
}

TEST_F(ChatInput, NothingToSendStillClosesTheGateAndWatchersAndLoggedOutSendNothing) {
  c.table().seats().Tou.Click(1);
  // A prefix with nothing but blanks around it is no message, yet this Enter uses up the gate like
  // a sent line.
  Type(" " + Box() + " ");
  PressKey(13);
  EXPECT_THAT(SentLines(), IsEmpty());
  EXPECT_FALSE(c.chat().state.chatMaySend);
  EXPECT_EQ(Box(), " " + c.chat().state.chatPrefix + " ") << "the box keeps a prefix-only text";
  // One millisecond short of the limit the gate must still be closed; the next step reaches
  // exactly 800.
  p.clock.Advance(799);
  EXPECT_FALSE(c.chat().state.chatMaySend);
  p.clock.Advance(1);
  EXPECT_TRUE(c.chat().state.chatMaySend);

  Type("");
  PressKey(13);
  p.clock.Advance(100);
  // This second Enter falls inside the gate closed by the first one, but with an empty box the
  // warning about sending too fast is left out.
  PressKey(13);
  EXPECT_EQ(c.chat().Talk().Get().Text1.ListCount(), 0) << "an empty box inside the gate says nothing";
  // Lets the gate open again, as the cases below expect it to be open and to stay so.
  p.clock.Advance(800);

  struct Case {
    bool watchMode;
    bool loggedIn;
  };
  // Watching while logged in and playing while logged out each block sending on their own. Unlike
  // a line that comes too fast, the text stays in the box.
  for (const Case k : {Case{true, true}, Case{false, false}}) {
    c.window.watchMode = k.watchMode;
    c.data.loggedIn = k.loggedIn;
    Type("hi");
    PressKey(13);
    EXPECT_THAT(SentLines(), IsEmpty()) << k.watchMode;
    EXPECT_TRUE(c.chat().state.chatMaySend) << k.watchMode;
    EXPECT_EQ(Box(), "hi") << k.watchMode;
  }
}

TEST_F(ChatInput, ASecondHeadClickReplacesThePrefixAndKeepsTheTypedText) {
  const auto heads = c.table().seats().Tou.Click;
  heads(1);
  Type(Box() + "等等");
  heads(3);
  EXPECT_EQ(Box(), "你对" + Nickname(3) + "说 ：等等");
  EXPECT_EQ(c.chat().state.chatTargetSeat, c.table().state.Seats[3].SeatBit);
  // The saved text is the box without its prefix, which is how the new prefix can be put in front
  // without doubling the old one.
  EXPECT_EQ(c.chat().state.chatPrefixSaved, "等等");
  EXPECT_EQ(c.chat().controls().Chat.SelStart, Box().size());

  // The own head, an empty seat and a click while logged out change nothing.
  c.table().state.Detail[4].username.clear();
  for (int index : {0, 4, 5, -1}) heads(index);
  c.data.loggedIn = false;
  heads(1);
  EXPECT_EQ(Box(), "你对" + Nickname(3) + "说 ：等等");
}

// A key press here only reports the key, so the test sets the caret before it and assigns the
// shortened text after it, in the order a real edit would have.
TEST_F(ChatInput, BackspaceIntoThePrefixTakesItWholeAndTheLineGoesPublic) {
  c.table().seats().Tou.Click(1);
  const QString prefix = c.chat().state.chatPrefix;
  Type(prefix + "ab");
  forms::TextBox& box = c.chat().controls().Chat;

  // Behind the prefix's text, Backspace is an ordinary key.
  box.SelStart = prefix.size() + 2;
  PressKey(8);
  box.Text = prefix + "a";
  EXPECT_EQ(c.chat().state.chatPrefix, prefix);

  // Right behind the prefix, it takes the prefix away and gives back its own character.
  box.SelStart = prefix.size();
  PressKey(8);
  // The edit has removed only the last character of the prefix; the text change then takes out the
  // rest of it and leaves what the user typed.
  box.Text = prefix.left(prefix.size() - 1) + "a";
  EXPECT_EQ(Box(), "a");
  EXPECT_EQ(box.SelStart, 1);
  EXPECT_EQ(c.chat().state.chatPrefix, "");
  EXPECT_EQ(c.chat().state.chatTargetSeat, 0);
  PressKey(13);
  EXPECT_THAT(SentLines(), ElementsAre(SentLine{"老王说道： a", 0, 0}));
}

// The limit is strict: 100 rows survive a key press and 101 do not. Only the key clears, never the
// added row itself.
TEST_F(ChatInput, AKeyInTheBoxClearsAHistoryOfMoreThanHundredLines) {
  forms::ListBox& history = c.chat().Talk().Get().Text1;
  for (int i = 0; i < 100; ++i) history.AddItem(QString::number(i));
  PressKey('a');
  EXPECT_EQ(history.ListCount(), 100);
  history.AddItem("101");
  EXPECT_EQ(history.ListCount(), 101) << "an arriving line does not clear it";
  PressKey('a');
  EXPECT_EQ(history.ListCount(), 0);
}

// Key code 112 is F1. The windows must be hidden but stay loaded, and the main window is
// minimized.
TEST_F(ChatInput, F1InTheBoxHidesEveryPopupAndUnloadsNone) {
  c.chat().Talk().Get().Show();
  c.table().Score().Get().Show();
  c.chat().controls().Chat.KeyDown(112, 0);
  EXPECT_TRUE(c.chat().Talk().Loaded());
  EXPECT_FALSE(c.chat().Talk().Shown());
  EXPECT_TRUE(c.table().Score().Loaded());
  EXPECT_FALSE(c.table().Score().Shown());
  EXPECT_TRUE(c.window.bossKeyFlag);
  EXPECT_TRUE(c.window.bossKeyActive);
  EXPECT_EQ(c.mainForm().WindowState, forms::WindowState::Minimized);
}

}  // namespace
}  // namespace chat
