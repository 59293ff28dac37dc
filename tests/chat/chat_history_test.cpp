/*
 * Feeds received chat lines and system notices into a scene and checks where they end up: in the
 * history list of the talk window, which is capped at kHistoryLines rows, and in the two-line
 * ticker. Long text is wrapped into several rows for the history, and these count towards the cap.
 * The other tests cover what empties, hides, opens and places the talk window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QScrollBar>

#include "app/leave.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/chat_routing.h"
#include "chat/notices.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "protocol/chat_messages.h"
#include "support/chat_scene.h"
#include "support/scene.h"

namespace chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The notice comes first so that there is a row to remove; an untouched history would pass without
// any reset.
TEST(ChatHistory, LeavingTheTableEmptiesIt) {
  Scene s;
  QString hello = QStringLiteral("hello");
  ShowSysMsg(s.c, hello);
  app::ResetTableOnLeave(s.c);
  EXPECT_EQ(s.c.chat().Talk().Get().Text1.ListCount(), 0);
}

// A line of the seat at position 4 (seat bit 2), as the server relays it.
void ReceiveLine(ChatScene& s, const std::string& text) {
  // The frame carries GBK bytes, so the UTF-8 literals of the tests are encoded before they are
  // routed.
  RouteChatFrame(s.c, protocol::MakeChatMessageFrame({.seatBit = 2, .textGbk = platform::text::EncodeGbk(text)}));
}

TEST(ChatHistory, AFloodOfReceivedLinesKeepsOnlyTheNewestLinesAndAKeyInTheBoxStillClearsThem) {
  ChatScene s;
  forms::ListBox& history = s.c.chat().Talk().Get().Text1;
  const int flood = kHistoryLines + 30;
  for (int line = 1; line <= flood; ++line) ReceiveLine(s, "p2说道： " + std::to_string(line));
  ASSERT_EQ(history.ListCount(), kHistoryLines);
  EXPECT_EQ(history.List(0), QStringLiteral(" p2说道： %1").arg(flood - kHistoryLines + 1)) << "the oldest kept";
  EXPECT_EQ(history.List(kHistoryLines - 1), QStringLiteral(" p2说道： %1").arg(flood));
  EXPECT_EQ(history.TopIndex, kHistoryLines - 1) << "scrolled to the newest";

  // A line wrapped into two pieces pushes out two old lines and stands whole.
  ReceiveLine(s, "p2说道： " + std::string(60, 'x'));
  ASSERT_EQ(history.ListCount(), kHistoryLines);
  EXPECT_EQ(history.List(kHistoryLines - 3), QStringLiteral(" p2说道： %1").arg(flood));
  // With a Chinese character counted as two columns, the blank, the name part and 35 x fill 45
  // columns. The other 25 x form the second row, which starts with a blank of its own.
  EXPECT_EQ(history.List(kHistoryLines - 2) + history.List(kHistoryLines - 1),
            QStringLiteral(" p2说道： ") + QString(35, 'x') + QStringLiteral(" ") + QString(25, 'x'));

  // This needs kHistoryLines to be above 100, because a key press leaves a history of exactly 100
  // rows alone.
  s.PressKey('a');
  EXPECT_EQ(history.ListCount(), 0) << "more than 100 lines are still cleared by a key in the chat box";
}

TEST(ChatHistory, LinesReceivedWhileItIsHiddenAreItsRowsInOrderWhenItIsShown) {
  ChatScene s;
  TalkForm& talk = s.c.chat().Talk().Get();
  const int flood = kHistoryLines + 5;
  for (int line = 1; line <= flood; ++line) {
    // Showing the window here means that the stored lines have to reach the list before the last
    // two are appended; a mix-up would change the order.
    if (line == flood - 1) talk.Show();  // the last two come while it is shown
    ReceiveLine(s, "p2说道： " + std::to_string(line));
  }
  // Reads the Qt list behind the box, not the box's own count, to prove that the rows really
  // arrived in the widget.
  ASSERT_EQ(talk.Text1.list()->count(), kHistoryLines);
  for (const int row : {0, kHistoryLines - 3, kHistoryLines - 1}) {
    EXPECT_EQ(talk.Text1.list()->item(row)->text(), QStringLiteral(" p2说道： %1").arg(flood - kHistoryLines + 1 + row));
  }
  EXPECT_EQ(talk.Text1.TopIndex, talk.Text1.list()->verticalScrollBar()->maximum()) << "scrolled to the newest";
}

TEST(ChatHistory, APressOnTheTableHidesIt) {
  Scene s;
  s.c.chat().Talk().Get().Show();
  s.c.mainForm().Pic1.MouseDown(1, 0, 10, 10);
  EXPECT_FALSE(s.c.chat().Talk().Get().Visible);
}

TEST(Notices, ABlankNoticeChangesNothingAndTheTickerKeepsTheTwoNewest) {
  Scene s;
  QString blank = QStringLiteral("  ");
  ShowSysMsg(s.c, blank);
  EXPECT_FALSE(s.c.chat().Talk().Loaded()) << "not even created";
  EXPECT_THAT(s.Sysmsg(0), IsEmpty());

  QString notices[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")};
  ShowSysMsg(s.c, notices[0]);
  EXPECT_THAT(s.Sysmsg(0), ElementsAre("一"));
  EXPECT_THAT(s.Sysmsg(1), IsEmpty());
  ShowSysMsg(s.c, notices[1]);
  EXPECT_THAT(s.Sysmsg(0), ElementsAre("一"));
  EXPECT_THAT(s.Sysmsg(1), ElementsAre("二"));
  ShowSysMsg(s.c, notices[2]);
  EXPECT_THAT(s.Sysmsg(0), ElementsAre("二"));
  EXPECT_THAT(s.Sysmsg(1), ElementsAre("三"));
  EXPECT_THAT(s.c.chat().Talk().Get().Text1.ListCount(), 3);

  // Double-byte text wraps after 22 characters; the caller's text is cut to 45 for the ticker.
  QString wide(30, QChar(0x4E2D));
  ShowSysMsg(s.c, wide);
  // The 30 wide characters are split into 22 and 8, so two rows join the three already there.
  EXPECT_EQ(s.c.chat().Talk().Get().Text1.ListCount(), 5);
  QString narrow(60, 'x');
  ShowSysMsg(s.c, narrow);
  EXPECT_EQ(narrow.size(), 45);
}

// A new notice moves the lower line up and takes its place, so both lists get new content. A
// selection made on the old text must not carry over to the text that follows it.
TEST(Notices, TheTickerLinesTheyReplaceAreNoLongerSelected) {
  Scene s;
  QString notices[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四")};
  ShowSysMsg(s.c, notices[0]);
  ShowSysMsg(s.c, notices[1]);
  forms::ListBox& upper = s.c.chat().controls().Sysmsg[0];
  forms::ListBox& lower = s.c.chat().controls().Sysmsg[1];
  lower.ListIndex = 0;
  ShowSysMsg(s.c, notices[2]);
  EXPECT_EQ(lower.ListIndex.value(), -1);
  upper.ListIndex = 0;
  ShowSysMsg(s.c, notices[3]);
  EXPECT_EQ(upper.ListIndex.value(), -1);
  EXPECT_THAT(s.Sysmsg(0), ElementsAre("三"));
  EXPECT_THAT(s.Sysmsg(1), ElementsAre("四"));
}

// The first click opens the window and the second closes it. Its place is a share of the table's
// size, with a smaller left share, 0.22 instead of 0.3, at the reduced scale.
TEST(ChatHistory, TheLabelByTheChatBoxOpensAndClosesItOverTheChatBox) {
  for (const float scale : {1.0f, 0.78125f}) {
    Scene s(scale);
    mainwindow::MainForm& table = s.c.mainForm();
    s.c.chat().controls().Lbchat.Click();
    TalkForm& talk = s.c.chat().Talk().Get();
    EXPECT_TRUE(talk.Visible);
    EXPECT_NEAR(talk.Top, table.Top + table.Pic1.Top + 0.632 * table.Pic1.Height, 1) << scale;
    EXPECT_NEAR(talk.Left, table.Left + (scale < 1 ? 0.22 : 0.3) * table.Width, 1) << scale;
    s.c.chat().controls().Lbchat.Click();
    EXPECT_FALSE(talk.Visible);
  }
}

}  // namespace
}  // namespace chat
