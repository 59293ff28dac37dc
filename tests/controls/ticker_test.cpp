/*
 * Tests the scrolling message line: queueing, order, ids, end notices and drawing. Messages go in
 * with Add, time moves through the fake clock at one step per 100 ms, and the ids passed to
 * EndShow collect in a list whose order shows which messages finished first.
 */
#include "controls/ticker.h"

#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "support/fake_clock.h"
#include "support/qt_messages.h"

namespace {

class TickerTest : public ::testing::Test {
 protected:
  TickerTest() {
    ticker.Move(0, 0, 600, 30);
    ticker.EndShow = [this](double id) { ended.push_back(id); };
  }

  // Steps of a message: as many as crossing the control takes.
  int Total(const QString& text) { return (ticker.TextWidth(text + "  ") + 600) / 6 + 1; }

  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  controls::moveWord ticker{form};
  std::vector<double> ended;
};

TEST_F(TickerTest, BlankTextsAreRefusedAndIdsCountUp) {
  EXPECT_EQ(ticker.Add("   "), 0);
  clock.Advance(1000);
  EXPECT_TRUE(ticker.Painted().isNull()) << "nothing started";
  EXPECT_EQ(ticker.Add("first"), 1);
  EXPECT_EQ(ticker.Add(" second "), 2);
}

TEST_F(TickerTest, AMessageIsDrawnTotalPlusOneTimesAndEndsOneStepLater) {
  // With a text 60 pixels wide, its two added spaces included, total is 660 / 6 + 1 = 111: nothing
  // has ended after 112 steps, and step 113 reports id 1.
  const int total = Total("hello");
  ticker.Add("hello");
  clock.Advance(100 * (total + 1));
  EXPECT_TRUE(ended.empty());
  clock.Advance(100);
  EXPECT_EQ(ended, std::vector<double>{1});
}

TEST_F(TickerTest, APriorityMessageComesRightAfterTheOneOnShow) {
  ticker.Add("one");
  ticker.Add("two");
  clock.Advance(100);  // "one" starts
  ticker.Add("three", controls::moveWord::kDefaultColor, controls::moveWord::kDefaultColor, 1);
  // Each message needs its total plus 2 steps, hence 6 for the three. The step that started "one"
  // is already spent, which leaves one to spare.
  clock.Advance(100 * (Total("one") + Total("three") + Total("two") + 6));
  EXPECT_EQ(ended, (std::vector<double>{1, 3, 2}));
}

TEST_F(TickerTest, AFullRingRefusesRatherThanLosingTheWaitingMessages) {
  for (int i = 1; i <= 199; ++i) ASSERT_EQ(ticker.Add("m"), i);
  EXPECT_EQ(ticker.Add("one too many"), 0);
  // The first message ends and frees a place. The refused text took no id, so the next one is 200.
  clock.Advance(100 * (Total("m") + 2));
  EXPECT_EQ(ended, std::vector<double>{1});
  EXPECT_EQ(ticker.Add("room again"), 200);
}

TEST_F(TickerTest, ATickerNotLaidOutYetRunsItsMessagesWithoutDrawing) {
  ticker.Move(0, 0, 0, 0);
  const QtMessages messages;
  ticker.Add("prize");
  // The control's width is 0 here, so the 600 in Total drops out: text width / 6 + 1, plus 2 steps
  // to the end.
  clock.Advance(100 * (ticker.TextWidth("prize  ") / 6 + 3));
  EXPECT_EQ(ended, std::vector<double>{1});
  EXPECT_TRUE(messages.list.isEmpty()) << messages.list.join('\n').toStdString();
}

// Whether the painted ticker holds a clearly red and a clearly blue pixel.
std::pair<bool, bool> RedAndBlue(const QImage& p) {
  bool red = false, blue = false;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const QRgb c = p.pixel(x, y);
      red = red || (qAlpha(c) > 0 && qRed(c) > 150 && qBlue(c) < 100);
      blue = blue || (qAlpha(c) > 0 && qBlue(c) > 150 && qRed(c) < 100);
    }
  }
  return {red, blue};
}

TEST_F(TickerTest, FontSizeIsClampedAndTheShadowIsDrawnOnlyWhenAsked) {
  ticker.FontSize = 30;
  EXPECT_EQ(ticker.FontSize, 24);
  ticker.FontSize = 5;
  EXPECT_EQ(ticker.FontSize, 8);
  ticker.Add("WWW", 0x0000FF, 0xFF0000);  // red text, blue shadow
  clock.Advance(100 * 20);
  EXPECT_EQ(RedAndBlue(ticker.Painted()), std::make_pair(true, false));
  // Bold is what turns the shadow on; the next step repaints with it.
  ticker.FontBold = true;
  clock.Advance(100);
  EXPECT_EQ(RedAndBlue(ticker.Painted()), std::make_pair(true, true));
}

}  // namespace
