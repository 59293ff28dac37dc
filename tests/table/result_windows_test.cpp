/*
 * Plays settled hands through the real hand-start and settlement handlers, then checks the two
 * windows that show them: the score sheet of one hand and the Hero window, which lists the hands
 * row by row. The handlers fill both windows from frames built in SettleHand, so a test first
 * settles its hands and then works the window by mouse events, or by calling the Hero handlers
 * directly. The Hero window leads back to the score window, because a double click on a row loads
 * that hand's sheet.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include "platform/text/gbk_codec.h"
#include "protocol/settlement_messages.h"
#include "support/event_helpers.h"
#include "support/hand_frames.h"
#include "support/picture_check.h"
#include "support/qt_printers.h"
#include "support/scene.h"
#include "support/screenshot.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/settlement.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace table {
namespace {

using protocol::kSeatLost;
using protocol::kSeatWon;

// Indexed by table position, not by seat number: the single seat bits start at 4 and wrap from 16
// to 1, so position 3 is bit 1.
constexpr std::uint8_t kSeatAt[kSeatCount] = {4, 8, 16, 1, 2};
const char* const kNames[kSeatCount] = {"青山客", "smallfox", "云中月", "老王头", "Lucky七"};

// A client at the table with a program folder of its own, able to play settled hands.
struct ResultScene : Scene {
  ResultScene() {
    // The program folder is a temporary directory of this scene, so hands kept by one test can't
    // turn up in another.
    c.programFolder = folder.path().toStdString();
    resources::InitPictureTables(c.pictures, 1.0f);
    c.table().state.Seats[0].SeatBit = kOwnSeatBit;
    for (int p = 0; p < kSeatCount; ++p) {
      c.table().state.ScoreSeats[p] = {platform::text::EncodeGbk(kNames[p]), std::to_string(p * 4)};
      c.table().state.Detail[p].gold = 5000 + 700 * p;
    }
  }

  // Hand n, dealt: position n % 5 wins 100 * n with a bomb of its own.
  void SettleHand(int n) {
    HandleHandStart(c, protocol::ReadHandStart(DealFrame(kOwnSeatBit, kOwnSeatBit)));
    // The amounts balance: in hand 3 position 3 wins 400 * 3 = 1200 and the other four lose 300
    // each. Since the winner and the sum both follow from n, a test can tell from the text which
    // hand is shown.
    const int winner = n % kSeatCount;
    for (int p = 0; p < kSeatCount; ++p) {
      const bool won = p == winner;
      protocol::SettlementPart part{.seatBit = kSeatAt[p],
                                    .roomBase = 100,
                                    .moneyWord = 1,
                                    .total = won ? 400u * n : 100u * n,
                                    .outcome = won ? kSeatWon : kSeatLost,
                                    .finalAmount = won ? 400u * n : 100u * n,
                                    .fanCount = 2,
                                    .seatMark = static_cast<std::uint8_t>(won),
                                    .partTextGbk = platform::text::EncodeGbk("春天")};
      // The low half of the first byte counts bonus kind 0, so this is one bonus of that kind.
      if (won) part.bonusCounts[0] = 0x01;
      part.subtotalSign = won ? kSeatWon : kSeatLost;
      part.subtotal = won ? 400u * n : 100u * n;
      HandleSettlementPart(c, protocol::MakeSettlementFrame(part));
    }
  }

  QTemporaryDir folder;
};

TEST(ResultWindows, CloseButtonsFollowThePointerOnceAndHide) {
  ResultScene s;
  struct Case {
    const char* name;
    forms::Form& window;
    forms::Image& close;
  };
  const Case kCases[] = {{"Score", s.c.table().Score().Get(), s.c.table().Score().Get().Image1},
                         {"Hero", s.c.table().Hero().Get(), s.c.table().Hero().Get().Image1}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    k.window.Visible = true;
    // 1119 is the normal picture and 1120 the one shown while the pointer is on the button.
    EXPECT_TRUE(s.ShowsPicture(k.close, 1119));
    SendMouse(k.close.widget(), QEvent::MouseMove, {3, 3}, Qt::NoButton);
    EXPECT_TRUE(s.ShowsPicture(k.close, 1120));
    EXPECT_EQ(k.close.Tag.value(), "1");
    SendMouse(k.window.widget(), QEvent::MouseMove, {200, 300}, Qt::NoButton);
    EXPECT_TRUE(s.ShowsPicture(k.close, 1119));
    // The picture is cleared so that a second restore would be seen. Moving on within the window
    // must leave it empty, because the pointer has not been on the button since the last restore.
    k.close.Picture = QPixmap();
    SendMouse(k.window.widget(), QEvent::MouseMove, {210, 300}, Qt::NoButton);
    EXPECT_FALSE(s.ShowsPicture(k.close, 1119)) << "the normal picture is put back only once";
    ClickAt(k.close.widget());
    EXPECT_FALSE(k.window.Visible);
  }
}

TEST(ResultWindows, PlacesOnTheirFirstUse) {
  ResultScene s;
  mainwindow::MainForm& table = s.c.mainForm();
  table.Move(3000, 1500);
  const ScoreForm& score = s.c.table().Score().Get();
  EXPECT_DOUBLE_EQ(score.Left, (3000 + table.Pic1.Left + table.Pic1.Width - score.Width) / 2);
  EXPECT_DOUBLE_EQ(score.Top, (1500 + table.Pic1.Top + table.Pic1.Height - score.Height) / 2);
  const HeroForm& hero = s.c.table().Hero().Get();
  // Centred over the table window: its left edge plus half the width left over.
  EXPECT_DOUBLE_EQ(hero.Left, 3000 + (table.Width - hero.Width) / 2);
  EXPECT_DOUBLE_EQ(hero.Top, 1500 + (table.Height - hero.Height) / 2);
}

TEST(ResultWindows, OnlyALeftPressDragsTheScoreWindow) {
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    // A fresh scene for each button keeps the drag of the first round from affecting the second.
    ResultScene s;
    ScoreForm& f = s.c.table().Score().Get();
    f.Move(1500, 1500);
    f.Visible = true;
    SendMouse(f.widget(), QEvent::MouseButtonPress, {300, 20}, button);
    SendMouse(f.widget(), QEvent::MouseMove, {330, 35}, button);
    SendMouse(f.widget(), QEvent::MouseButtonRelease, {330, 35}, button);
    // The mouse moves 30 pixels and the form counts 15 units to a pixel, so a left drag ends at
    // 1500 + 450 = 1950, while a right drag leaves it at 1500.
    EXPECT_DOUBLE_EQ(f.Left, button == Qt::LeftButton ? 1500 + 30 * 15 : 1500);
  }
}

// The score sheet may stay over the play buttons: a press meant for them, the pointer resting there
// or a key marks none of its lines.
TEST(ResultWindows, TheScoreSheetsLinesStayUnmarkedWhateverThePlayerDoes) {
  ResultScene s;
  s.SettleHand(1);
  ScoreForm& f = s.c.table().Score().Get();
  f.Show();
  QApplication::setActiveWindow(f.widget());
  RunEventsFor(20);
  // Pictures of the ten lists before any input, compared with the same lists at the end.
  std::vector<QImage> shown;
  for (int i = 0; i < 2 * kSeatCount; ++i) shown.push_back(f.State[i].list()->viewport()->grab().toImage());
  QListWidget& middle = *f.State[2].list();
  int blank = 0;
  while (blank < middle.count() && !middle.item(blank)->text().trimmed().isEmpty()) ++blank;
  ASSERT_LT(blank, middle.count()) << "a spacer line";
  // The point is turned into the form's coordinates, because the events below are given to the
  // window and not straight to the list.
  const QPoint at = middle.viewport()->mapTo(f.widget(), middle.visualItemRect(middle.item(blank)).center());

  SendMouseToWindow(f.widget(), QEvent::MouseMove, at, Qt::NoButton);
  ClickInWindow(f.widget(), at);
  SendMouseToWindow(f.widget(), QEvent::MouseButtonDblClick, at);
  SendMouseToWindow(f.widget(), QEvent::MouseButtonRelease, at);
  TypeInWindow(f.widget(), Qt::Key_Down);
  RunEventsFor(20);
  for (int i = 0; i < 2 * kSeatCount; ++i) {
    // -1 means no line is chosen. The selection model and the drawn picture are checked as well,
    // since a line could be marked in the drawing while the index still says none.
    EXPECT_EQ(f.State[i].ListIndex, -1) << i;
    EXPECT_FALSE(f.State[i].list()->selectionModel()->hasSelection()) << i;
    EXPECT_TRUE(f.State[i].list()->viewport()->grab().toImage() == shown[i])
        << "list " << i << " drawn otherwise";
  }
}

TEST(ResultWindows, HeroListsSelectAndScrollAsOne) {
  ResultScene s;
  // Forty hands make the lists longer than their visible part, so that a top row such as 9 can be
  // reached.
  for (int n = 1; n <= 40; ++n) s.SettleHand(n);
  HeroForm& f = s.c.table().Hero().Get();
  f.Visible = true;
  RunEventsFor(20);

  f.Grade[2].ListIndex = 14;
  f.Grade[2].TopIndex = 9;
  // The clicked list is the source: its chosen row and its top row are copied to Num and to the
  // other Grade lists. Both are set by hand first, as the handler is called without a real click.
  Hero::Grade_Click(s.c, 2);
  EXPECT_EQ(f.Num.ListIndex, 14);
  EXPECT_EQ(f.Num.TopIndex, 9);
  for (int p = 0; p < kSeatCount; ++p) {
    EXPECT_EQ(f.Grade[p].ListIndex, 14) << p;
    EXPECT_EQ(f.Grade[p].TopIndex, 9) << p;
  }

  f.Num.ListIndex = 3;
  f.Num.TopIndex = 2;
  // The same in the other direction, with Num as the source. The new values 3 and 2 differ from
  // the earlier ones, so leftovers of the first step can't pass.
  Hero::Num_Click(s.c);
  for (int p = 0; p < kSeatCount; ++p) {
    EXPECT_EQ(f.Grade[p].ListIndex, 3) << p;
    EXPECT_EQ(f.Grade[p].TopIndex, 2) << p;
  }
}

TEST(ResultWindows, TheHeroLoadStepScrollsEachFilledListToItsLastRow) {
  ResultScene s;
  for (int n = 1; n <= 40; ++n) s.SettleHand(n);
  HeroForm& f = s.c.table().Hero().Get();
  f.Visible = true;
  RunEventsFor(20);
  EXPECT_EQ(f.Grade[0].TopIndex, 0);
  Hero::Form_Load(s.c);
  for (int p = 0; p < kSeatCount; ++p) {
    EXPECT_GT(f.Grade[p].TopIndex, 10) << p;
    // Being at the scroll bar's maximum proves the last row is in view, whatever number of rows
    // fits in the window.
    EXPECT_EQ(f.Grade[p].list()->verticalScrollBar()->value(),
              f.Grade[p].list()->verticalScrollBar()->maximum());
  }
  EXPECT_EQ(f.Num.TopIndex, 0) << "only the Grade lists";
}

TEST(ResultWindows, DoubleClickingAHeroRowShowsThatHand) {
  ResultScene s;
  for (int n = 1; n <= 4; ++n) s.SettleHand(n);
  HeroForm& hero = s.c.table().Hero().Get();
  ScoreForm& score = s.c.table().Score().Get();
  score.Visible = true;

  // Rows count from 0 and hands from 1, so row 2 is hand 3.
  hero.Num.ListIndex = 2;
  Hero::Num_DblClick(s.c);
  EXPECT_TRUE(score.Visible);
  // State holds the five detailed lists first and the five final lines after them, so position p's
  // final line is at p + 5.
  EXPECT_EQ(score.State[3 + kSeatCount].List(0), "最终分：1200金币") << "hand 3 was won by position 3";
  EXPECT_EQ(score.ID[3].ForeColor.value(), 0xFF0000u);
  EXPECT_EQ(score.ID[4].ForeColor.value(), 0x00FFFFu);

  // Row 0 is hand 1, won by position 1 with 400. The sheet already open for hand 3 must be filled
  // anew.
  hero.Grade[1].ListIndex = 0;
  Hero::Grade_DblClick(s.c, 1);
  EXPECT_EQ(score.State[1 + kSeatCount].List(0), "最终分：400金币");
}

// The windows as a player sees them after a few hands, saved into the build folder.
TEST(ResultWindows, Screenshots) {
  ResultScene s;
  // Seven hands let every position win at least once, with positions 1 and 2 winning twice.
  for (int n = 1; n <= 7; ++n) s.SettleHand(n);
  HeroForm& hero = s.c.table().Hero().Get();
  for (int p = 0; p < kSeatCount; ++p) {  // as the players' arrivals name them
    hero.ID[p].Caption = QString::fromUtf8(kNames[p]);
    resources::LoadResPicture(s.c.pictures, 240 + p * 4, "GIF", hero.Tou[p]);
  }
  // The casts give both pointers one type, without which the braced list could not be deduced.
  for (forms::Form* window : {static_cast<forms::Form*>(&s.c.table().Score().Get()),
                              static_cast<forms::Form*>(&s.c.table().Hero().Get())}) {
    const QString name = window == &s.c.table().Score().Get() ? "score_window" : "hero_window";
    SaveScreenshot(*window, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/%1.png").arg(name));
  }
}

}  // namespace
}  // namespace table
