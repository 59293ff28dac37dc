/*
 * Checks what the reset between hands clears, what it leaves alone and in which order it works.
 * ResetTableForNewRound hides the cards, bubbles and chat history, sets the counters back and
 * works out the seat anchors and the resting line of the own cards from the window scale.
 * ResetSeatRecords clears the seats' counts and picture links, and app::ResetTableOnLeave also
 * takes away the show-hand buttons, which the round reset leaves in place.
 */
#include "table/table_reset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <functional>
#include <utility>

#include "app/leave.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "support/scene.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace table {
namespace {

using cards::MakeCard;

// Runs a function when the widget is hidden.
class OnHide : public QObject {
 public:
  OnHide(QWidget* widget, std::function<void()> run) : run_(std::move(run)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt calls the filter while the widget is being hidden, so run_ sees the table as it stands in
    // the middle of the reset.
    if (event->type() == QEvent::Hide) run_();
    // False lets the event go on to the widget, which therefore hides as usual.
    return false;
  }

 private:
  std::function<void()> run_;
};

TEST(TableReset, TheChatHistoryGoesRightAfterTheSpeechBubbles) {
  Scene s;
  s.SitAtRunningTable();
  s.c.table().seats().Speak[1].Visible = true;
  s.c.chat().Talk().Get().Show();
  s.c.table().state.cardBaseTop = -1;
  // Both start at values the checks reject, so the test also fails when the window is never
  // hidden.
  bool bubbleShown = true;
  int cardBaseTop = 0;
  // The lambda writes to locals by reference. They are declared before the watcher and so outlive
  // it.
  const OnHide watch(s.c.chat().Talk().Get().widget(), [&] {
    bubbleShown = s.c.table().seats().Speak[1].Visible;
    cardBaseTop = s.c.table().state.cardBaseTop;
  });
  ResetTableForNewRound(s.c);
  EXPECT_FALSE(s.c.chat().Talk().Get().Visible);
  EXPECT_FALSE(bubbleShown);
  EXPECT_EQ(cardBaseTop, -1) << "the resting line comes after the chat history";
}

TEST(TableReset, AnchorsAndRestingLineFollowTheScale) {
  struct Case {
    float scale;
    std::array<std::pair<int, int>, kSeatCount> anchors;
    int cardBaseTop;
    double cardWidth;
  };
  const Case kCases[] = {
      {1.0f, {{{570, 440}, {400, 400}, {400, 190}, {800, 190}, {800, 400}}}, 546, 90},
      {0.78125f, {{{445, 344}, {312, 312}, {312, 148}, {625, 148}, {625, 312}}}, 427, 70.3125},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.scale);
    Scene s;
    s.SitAtRunningTable();
    // The scale changes after the scene is built, so the right anchors can come only from the
    // reset reading it again.
    s.c.window.ScaleX = s.c.window.ScaleY = k.scale;
    ResetTableForNewRound(s.c);
    for (int p = 0; p < kSeatCount; ++p) {
      EXPECT_EQ(s.c.table().state.Seats[p].anchorX, k.anchors[p].first) << p;
      EXPECT_EQ(s.c.table().state.Seats[p].anchorY, k.anchors[p].second) << p;
    }
    EXPECT_EQ(s.c.table().state.cardBaseTop, k.cardBaseTop);
    EXPECT_DOUBLE_EQ(s.c.table().cards().cardImage0[37].Width, k.cardWidth);
  }
}

TEST(TableReset, HidesTheHandsDisplayButLeavesTheAnswerButtons) {
  Scene s;
  s.SitAtRunningTable();
  s.DealOwnHand({MakeCard(1, 9, 1), MakeCard(2, 8, 1)});
  s.Raise(0);
  // The raised height is kept to show that the reset hides an own card without lowering it.
  const double raisedTop = s.c.table().cards().cardImage0[0].Top;
  s.c.table().cards().cardImage2[30].Visible = true;
  s.c.table().play().Operation[4].Visible = true;
  s.c.table().play().Operation[4].Enabled = true;
  s.c.table().play().tanpai_Image[0].Visible = true;
  s.c.table().play().btnJiaofen.Visible = true;
  s.c.table().state.PlayShown[2] = {{30}, 1};
  s.c.table().state.turnPromptCount = 4;
  s.c.table().state.callCardCountdownOn = true;
  s.c.chat().Talk().Get().Show();

  ResetTableForNewRound(s.c);
  // The second call finds everything already cleared, and must leave the same result.
  ResetTableForNewRound(s.c);
  EXPECT_FALSE(s.c.table().cards().cardImage0[0].Visible);
  EXPECT_DOUBLE_EQ(s.c.table().cards().cardImage0[0].Top, raisedTop);
  EXPECT_FALSE(s.c.table().cards().cardImage2[30].Visible);
  EXPECT_FALSE(s.c.table().play().Operation[4].Visible);
  // Hiding the button does not disable it: visibility and Enabled are separate states.
  EXPECT_TRUE(s.c.table().play().Operation[4].Enabled);
  EXPECT_FALSE(s.c.chat().Talk().Get().Visible);
  EXPECT_TRUE(s.c.table().play().tanpai_Image[0].Visible);
  EXPECT_TRUE(s.c.table().play().btnJiaofen.Visible);
  EXPECT_EQ(s.c.table().state.PlayShown[2].count, 0);
  EXPECT_EQ(s.c.table().state.turnPromptCount, 0);
  EXPECT_FALSE(s.c.table().state.callCardCountdownOn);
  EXPECT_EQ(s.c.table().state.Seats[0].count, 0);
  EXPECT_EQ(QString(s.c.table().play().lblBeishu.Caption), QStringLiteral("1"));
}

TEST(TableReset, TheWealthDisplayStaysWithAWealthMultiple) {
  for (const int multiple : {0, 10}) {
    SCOPED_TRACE(multiple);
    Scene s;
    s.SitAtRunningTable();
    forms::Label& figure = s.c.table().play().lbwealth;
    figure.Caption = QStringLiteral("10");
    figure.Visible = true;
    // Zero means no multiple is in force, so the figure goes back to 1 and disappears; with 10
    // both caption and visibility outlast the reset.
    s.c.table().state.isWealthMutiple = multiple;
    ResetTableForNewRound(s.c);
    EXPECT_EQ(QString(figure.Caption), multiple == 0 ? QStringLiteral("1") : QStringLiteral("10"));
    EXPECT_EQ(figure.Visible, multiple != 0);
  }
}

TEST(TableReset, SeatRecordsLoseTheirPicturesAndCountsButKeepValuesAndNames) {
  Scene s;
  s.SitAtRunningTable();
  s.DealOwnHand({MakeCard(1, 9, 1)});
  s.c.table().state.inGame = true;
  s.c.table().state.seatEventCount = 5;
  ResetSeatRecords(s.c);
  // The card's value stays in the entry, but count 0 says no entry is in use and ind -1 that no
  // image belongs to it. Code reading Cards must therefore go by count.
  EXPECT_EQ(s.c.table().state.Seats[0].Cards[0].value, MakeCard(1, 9, 1));
  EXPECT_EQ(s.c.table().state.Seats[0].Cards[0].ind, -1);
  EXPECT_EQ(s.c.table().state.Seats[0].count, 0);
  EXPECT_EQ(s.c.table().state.Seats[0].SeatBit, Scene::kOwnSeatBit);
  EXPECT_EQ(s.c.table().state.seatEventCount, 0);
  EXPECT_FALSE(s.c.table().state.inGame);
}

TEST(TableReset, LeavingTheTableHidesTheShowHandButtons) {
  Scene s;
  s.SitAtRunningTable();
  for (int i = 0; i < 2; ++i) s.c.table().play().tanpai_Image[i].Visible = true;
  app::ResetTableOnLeave(s.c);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(s.c.table().play().tanpai_Image[i].Visible);
}

}  // namespace
}  // namespace table
