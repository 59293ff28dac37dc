/*
 * Checks how the process is ended and how message boxes are shown, for the real classes and for
 * their fakes. The fake end records the code and throws ProcessEnded, so that no code after it
 * runs; thrown inside an event loop, it must quit the loop and come out of the helper or wait that
 * ran it. The real end runs in a child process. The real boxes block until closed, so a timer set
 * beforehand inspects and closes them from inside their own loop.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/real_clock.h"
#include "platform/real_message_box.h"
#include "platform/real_process_end.h"
#include "support/event_helpers.h"
#include "support/fake_message_box.h"
#include "support/fake_process_end.h"
#include "support/qt_messages.h"

namespace {

// The members are public because EndOnPress, further down, calls FatalHandler through a reference
// to this class, which protected access would not allow.
class FakeProcessEndTest : public ::testing::Test {
 public:
  // A handler on a fatal path: everything after End would corrupt state.
  void FatalHandler() {
    // Throws with the fake, so ranOn stays false unless End returns.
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
  QTimer::singleShot(0, &scope, [&] {
    // Queued before the end, behind the event that ends: it runs only if the loop goes on after it.
    QMetaObject::invokeMethod(&scope, [&] { laterEventRan = true; }, Qt::QueuedConnection);
    FatalHandler();
  });
  // Written out instead of EXPECT_THROW, to read the code that the exception carries. Returning
  // normally from the helper is a failure in itself.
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

TEST_F(FakeProcessEndTest, EndInsideNestedWaitsQuitsEachLoopAndUnwindsTheHandlersThatWaited) {
  platform::RealClock clock;
  std::vector<std::string> ranAfterWait;
  QtMessages messages;
  // Three levels: the outer handler waits 300 ms, the next one runs within that wait and waits 200
  // ms, and the last ends the process within both. Each timer is set before the wait that runs it.
  QTimer::singleShot(0, &scope, [&] {
    QTimer::singleShot(0, &scope, [&] {
      QTimer::singleShot(0, &scope, [&] { FatalHandler(); });
      clock.Wait(200);
      ranAfterWait.push_back("inner");
    });
    clock.Wait(300);
    ranAfterWait.push_back("outer");
  });
  // Longer than either wait, so a handler that was resumed and not unwound would have time to add
  // its name to ranAfterWait.
  EXPECT_THROW(RunEventsFor(1000), ProcessEnded);
  EXPECT_FALSE(ranOn);
  EXPECT_TRUE(ranAfterWait.empty());
  // An exception must not pass through the event loop on its way out, and a message from Qt would
  // be a sign that something went wrong there.
  EXPECT_TRUE(messages.list.isEmpty()) << messages.list.join('\n').toStdString();

  // The timers of the event loop still run.
  bool fired = false;
  QTimer::singleShot(0, &scope, [&] { fired = true; });
  EXPECT_TRUE(RunEventsUntil([&] { return fired; }));
}

TEST_F(FakeProcessEndTest, EndInsideAWaitOfTheTestItselfIsThrownByTheWait) {
  platform::RealClock clock;
  QtMessages messages;
  QTimer::singleShot(0, &scope, [&] { FatalHandler(); });
  // No helper runs the events here, so the wait is the outermost loop and has to throw the
  // exception itself.
  EXPECT_THROW(clock.Wait(200), ProcessEnded);
  EXPECT_TRUE(messages.list.isEmpty()) << messages.list.join('\n').toStdString();
}

TEST_F(FakeProcessEndTest, EndFromAnInputHandlerIsRethrownByTheInputHelper) {
  QWidget widget;
  struct EndOnPress : QObject {
    FakeProcessEndTest& test;
    explicit EndOnPress(FakeProcessEndTest& t) : test(t) {}
    bool eventFilter(QObject*, QEvent* event) override {
      // The end comes while Qt is delivering the press, not from a timer, so it is the click
      // helper that has to bring it out.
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
  // This style starts the test binary anew for the child instead of continuing in a forked copy,
  // which is unreliable once the process has several threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(platform::RealProcessEnd().End(7), ::testing::ExitedWithCode(7), "");
}

TEST(RealProcessEndTest, AFailureNamesItsReasonOnTheStandardErrorAndEndsWithStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The reason must be the last line written and begin with the program's name, while earlier
  // lines of other output are allowed.
  EXPECT_EXIT(platform::RealProcessEnd().Fail("receive overflow"), ::testing::ExitedWithCode(1),
              "(^|\n)platform_tests: receive overflow\n$");
}

// A system message box: the window system's frame with the title and a close button, no minimise
// or maximise button.
TEST(RealMessageBoxTest, ShowsTheTextAsPlainTextUnderTheTitleUntilClosed) {
  QObject scope;
  QString title;
  QString text;
  // Starts as the opposite of what is expected, so the check below fails if the timer's code never
  // read the box.
  Qt::TextFormat format = Qt::RichText;
  Qt::WindowFlags flags;
  // Set before Show, which does not return until the box is closed. The values are copied out
  // because the box is gone when the checks run.
  QTimer::singleShot(0, &scope, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    format = box->textFormat();
    flags = box->windowFlags();
    box->accept();
  });
  // The tags must arrive as written and the format be plain text, or the box would show bold type
  // in place of them.
  platform::RealMessageBox().Show("警告", "<b>本游戏</b>");
  EXPECT_EQ(title, "警告");
  EXPECT_EQ(text, "<b>本游戏</b>");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "the window system's default buttons are not offered";
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
}

TEST(RealMessageBoxTest, OkCancelReturnsTheButtonPressed) {
  using Choice = platform::MessageBox::Choice;
  const struct {
    QMessageBox::StandardButton pressed;
    Choice want;
  } cases[] = {{QMessageBox::Ok, Choice::Ok}, {QMessageBox::Cancel, Choice::Cancel}};
  for (const auto& k : cases) {
    QObject scope;
    QString text;
    QTimer::singleShot(0, &scope, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // Both buttons are looked up in each case, so a box that lacks the one not pressed fails
      // too.
      ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
      ASSERT_NE(box->button(QMessageBox::Cancel), nullptr);
      text = box->text();
      box->button(k.pressed)->click();
    });
    EXPECT_EQ(platform::RealMessageBox().AskOkCancel("提示", "<i>安装</i>"), k.want) << k.pressed;
    EXPECT_EQ(text, "<i>安装</i>");
  }
}

TEST(FakeMessageBoxTest, KeepsEachBoxAndAnswersAsTold) {
  FakeMessageBox box;
  box.Show("t", "plain");
  // Without being told, the fake answers Ok. An answer set later holds for the questions after it.
  EXPECT_EQ(box.AskOkCancel("t", "ok?"), platform::MessageBox::Choice::Ok);
  box.answer = platform::MessageBox::Choice::Cancel;
  EXPECT_EQ(box.AskOkCancel("t", "cancel?"), platform::MessageBox::Choice::Cancel);
  // Plain boxes and questions share one list in the order shown, and the third field marks the
  // questions.
  EXPECT_EQ(box.shown, (std::vector<FakeMessageBox::Shown>{{"t", "plain"}, {"t", "ok?", true}, {"t", "cancel?", true}}));
}

}  // namespace
