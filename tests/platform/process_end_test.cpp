#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/real_clock.h"
#include "platform/real_message_box.h"
#include "platform/real_process_end.h"
#include "support/event_helpers.h"
#include "support/fake_process_end.h"

namespace {

class FakeProcessEndTest : public ::testing::Test {
 public:
  // A handler on a fatal path: everything after End would corrupt state.
  void FatalHandler() {
    end.End(3);
    ranOn = true;
  }

  FakeProcessEnd end;
  bool ranOn = false;
  QObject scope;  // timers of a test die with it
};

TEST_F(FakeProcessEndTest, HandlerCalledDirectlyThrows) {
  EXPECT_THROW(FatalHandler(), ProcessEnded);
  EXPECT_EQ(end.endCode, 3);
  EXPECT_FALSE(ranOn);
}

TEST_F(FakeProcessEndTest, EndInsideTheEventLoopQuitsItAndTheHelperRethrows) {
  bool laterEventRan = false;
  QTimer::singleShot(0, &scope, [&] { FatalHandler(); });
  QTimer::singleShot(20, &scope, [&] { laterEventRan = true; });
  try {
    RunEventsUntil([&] { return laterEventRan; });
    ADD_FAILURE() << "no ProcessEnded";
  } catch (const ProcessEnded& ended) {
    EXPECT_EQ(ended.code, 3);
  }
  EXPECT_EQ(end.endCode, 3);
  EXPECT_FALSE(ranOn);
  EXPECT_FALSE(laterEventRan);  // the loop stopped at the end
}

TEST_F(FakeProcessEndTest, EndInsideANestedWaitUnwindsTheHandlerThatWaited) {
  platform::RealClock clock;
  bool ranAfterWait = false;
  QTimer::singleShot(0, &scope, [&] {
    QTimer::singleShot(0, &scope, [&] { FatalHandler(); });
    clock.Wait(200);
    ranAfterWait = true;
  });
  EXPECT_THROW(RunEventsFor(1000), ProcessEnded);
  EXPECT_FALSE(ranOn);
  EXPECT_FALSE(ranAfterWait);
}

TEST_F(FakeProcessEndTest, EndFromAnInputHandlerIsRethrownByTheInputHelper) {
  QWidget widget;
  struct EndOnPress : QObject {
    FakeProcessEndTest& test;
    explicit EndOnPress(FakeProcessEndTest& t) : test(t) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) test.FatalHandler();
      return false;
    }
  } filter(*this);
  widget.installEventFilter(&filter);
  EXPECT_THROW(ClickAt(&widget), ProcessEnded);
  EXPECT_FALSE(ranOn);
  // The boundary is left clean: events run normally afterwards.
  bool fired = false;
  QTimer::singleShot(0, &scope, [&] { fired = true; });
  EXPECT_TRUE(RunEventsUntil([&] { return fired; }));
}

TEST(RealProcessEndTest, EndsTheProcessAtOnceWithTheCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(platform::RealProcessEnd().End(7), ::testing::ExitedWithCode(7), "");
}

TEST(RealMessageBoxTest, ShowsTheTextAsPlainTextUnderTheTitleUntilClosed) {
  QObject scope;
  QString title;
  QString text;
  Qt::TextFormat format = Qt::RichText;
  QTimer::singleShot(0, &scope, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    format = box->textFormat();
    box->accept();
  });
  platform::RealMessageBox().Show("警告", "<b>本游戏</b>");
  EXPECT_EQ(title, "警告");
  EXPECT_EQ(text, "<b>本游戏</b>");
  EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
