/*
 * Measures where texts really land on a laid-out table, using the geometry and font metrics of the
 * Qt widgets rather than the layout's own numbers. Each test builds a fresh Scene per scale,
 * brings up the controls through the normal handlers, then compares rectangles on the table
 * surface. Because fonts do not shrink exactly with the scale, a caption can be cut at one scale
 * and fit at the other.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "protocol/turn_messages.h"
#include "support/event_helpers.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/turn.h"
#include "table/player/play_controls.h"
#include "table/table.h"

// What a player sees of the table's texts at both scales: whole, inside the table and clear of the
// controls beside them.
namespace {

constexpr float kScales[] = {1.0f, 0.78125f};

// Where the control shows: its rectangle in pixels of the table surface.
QRect Shown(const forms::Control& control) {
  // geometry() is relative to the parent widget, so two results can be compared only for controls
  // that share a parent.
  return control.widget()->geometry();
}

// Where a label's caption shows on the table surface, one line aligned as the label aligns it.
QRect CaptionShown(const forms::Label& label) {
  const QLabel* l = label.label();
  const QSize text = l->fontMetrics().size(Qt::TextSingleLine, l->text());
  // alignedRect works inside the label's own contents, so the result is moved by the label's
  // position. A text wider than the label gives a rectangle that sticks out of it, which is how a
  // cut caption is found.
  return QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, l->contentsRect()).translated(l->pos());
}

QRect Surface(app::Program& c) {
  return QRect(QPoint(0, 0), c.mainForm().Pic1.widget()->size());
}

void ExpectWholeInside(const forms::Label& label, const QRect& surface, const char* name) {
  EXPECT_TRUE(label.Visible) << name;
  EXPECT_TRUE(surface.contains(Shown(label))) << name;
  EXPECT_TRUE(Shown(label).contains(CaptionShown(label))) << name << ": the caption is cut";
}

TEST(TableGeometry, TheSideSeatsShowTheirNamesAboveTheirOrnaments) {
  for (const float scale : kScales) {
    SCOPED_TRACE(scale);
    Scene s(scale);
    s.SeatFiveAtLaidOutTable();  // bit 8 sits at position 1, bit 2 at position 4
    ui::TableBars& bars = s.c.mainForm().bars;
    EXPECT_EQ(bars.name1.Caption.value(), QStringLiteral("p8"));
    EXPECT_EQ(bars.name2.Caption.value(), QStringLiteral("p2"));
    ExpectWholeInside(bars.name1, Surface(s.c), "name1");
    ExpectWholeInside(bars.name2, Surface(s.c), "name2");
    // QRect::bottom() is the last row inside: a name at top 0 with height 10 ends at 9, so an
    // ornament starting at 10 passes.
    EXPECT_LT(Shown(bars.name1).bottom(), Shown(bars.ImageML).top());
    EXPECT_LT(Shown(bars.name2).bottom(), Shown(bars.ImageMR).top());
  }
}

TEST(TableGeometry, TheCountdownNumberStandsClearOfTheClockAtEverySeat) {
  for (const float scale : kScales) {
    // The bits are listed by table position, 0 to 4, starting with the own seat.
    for (const std::uint8_t seat : {4, 8, 16, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", seat bit " << int(seat));
      Scene s(scale);
      s.SeatFiveAtLaidOutTable();
      table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(Scene::kOwnSeatBit, 1)));
      protocol::Turn turn;
      turn.actedSeatBit = 8;
      turn.optcheck = 9;
      turn.turnSeatBit = seat;
      turn.trickState = protocol::kTrickFollow;
      // A two-digit figure, so that the room for both digits is tested.
      turn.turnSeconds = 86;
      table::HandleTurn(s.c, protocol::ReadTurn(protocol::MakeTurnFrame(turn)));
      table::PlayControls& play = s.c.table().play();
      ASSERT_EQ(play.Number.Caption.value(), QStringLiteral("86"));
      EXPECT_TRUE(play.Time_Img.Visible);
      ExpectWholeInside(play.Number, Surface(s.c), "Number");
      // The text is compared, not the label's box, whose empty margin may reach over the clock
      // unseen.
      EXPECT_FALSE(CaptionShown(play.Number).intersects(Shown(play.Time_Img)));
    }
  }
}

TEST(TableGeometry, BothTickerLinesHoldTheirTextAboveTheChatLine) {
  for (const float scale : kScales) {
    SCOPED_TRACE(scale);
    Scene s(scale);
    mainwindow::MainForm& form = s.c.mainForm();
    chat::ChatControls& chat = s.c.chat().controls();
    for (int line = 0; line <= 1; ++line) chat.Sysmsg[line].AddItem(QStringLiteral("欢迎进入www.tolvek.example"));
    form.Visible = true;
    // Qt places list items while handling events, so the item rectangles read below need the form
    // shown and the events run.
    RunEventsFor(10);
    for (int line = 0; line <= 1; ++line) {
      SCOPED_TRACE(line);
      const QListWidget* list = chat.Sysmsg[line].list();
      // visualItemRect answers in viewport coordinates, so the viewport's own rectangle is the one
      // to hold it against.
      const QRect shown = list->viewport()->rect();
      EXPECT_GE(shown.height(), list->fontMetrics().lineSpacing());
      EXPECT_TRUE(shown.contains(list->visualItemRect(list->item(0)))) << "the line is cut";
      EXPECT_TRUE(Surface(s.c).contains(Shown(chat.Sysmsg[line])));
    }
    EXPECT_LT(Shown(chat.Sysmsg[0]).bottom(), Shown(chat.Sysmsg[1]).top());
    EXPECT_LT(Shown(chat.Sysmsg[1]).bottom(), Shown(chat.Chat).top());
  }
}

}  // namespace
