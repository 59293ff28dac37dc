#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"
#include "platform/forms/window.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"

namespace {

// A dialog like the reconnect window: a caption, a button and a timer that unloads it.
class Dialog : public forms::Form {
 public:
  Dialog(platform::Clock& clock, int& loads, int& unloads) : Form(clock) {
    Caption = "退出";
    lbTime.Caption = "30 秒后自动重连";
    TimerCount.Interval = 3000;
    TimerCount.Enabled = false;
    Load = [&loads] { ++loads; };
    Unload = [&unloads] { ++unloads; };
  }

  forms::Label lbTime{*this};
  forms::Image pbCancel{*this};
  forms::Timer TimerCount{*this};
};

class FormsWindowTest : public ::testing::Test {
 protected:
  FakeClock clock;
  int loads = 0;
  int unloads = 0;
  forms::Window<Dialog> dialog{[this] { return std::make_unique<Dialog>(clock, loads, unloads); }};
};

TEST_F(FormsWindowTest, FirstUseCreatesTheWindowAndRunsItsLoadStepOnce) {
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(dialog.IfLoaded(), nullptr);
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(dialog.Get().Visible);  // asking whether it is visible creates it
  dialog.Get().Show();
  EXPECT_TRUE(dialog.Loaded());
  EXPECT_EQ(loads, 1);
}

TEST_F(FormsWindowTest, UnloadDropsTheControlsAndTheNextUseLoadsItAnew) {
  Dialog& first = dialog.Get();
  first.Show();
  first.lbTime.Caption = "0 秒后自动重连";
  first.TimerCount.Enabled = true;
  const QPointer<QWidget> oldLabel = first.lbTime.widget();

  dialog.Unload();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_FALSE(first.widget()->isVisible());
  EXPECT_EQ(clock.RunningTimers(), 0);

  Dialog& second = dialog.Get();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(second.lbTime.Caption.value(), "30 秒后自动重连");
  EXPECT_FALSE(second.TimerCount.Enabled);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(oldLabel.isNull());
}

// A window manager keeps the window in front of its owner: the one shown when asked, which stays
// shown, and each one loaded after it.
TEST_F(FormsWindowTest, AWindowKeptInFrontOfItsOwnerStaysThereWhenLoadedAnew) {
  forms::Form owner(clock);
  Dialog& shown = dialog.Get();
  shown.Show();
  dialog.KeepInFrontOf(owner);
  EXPECT_TRUE(shown.OwnedBy(owner));
  EXPECT_TRUE(shown.Visible);
  dialog.Unload();
  EXPECT_TRUE(dialog.Get().OwnedBy(owner));
}

TEST_F(FormsWindowTest, UnloadingAWindowThatIsNotLoadedDoesNothing) {
  dialog.Unload();
  EXPECT_EQ(unloads, 0);
  EXPECT_EQ(loads, 0);
}

TEST_F(FormsWindowTest, ATimerMayUnloadItsOwnWindowAndItStopsForGood) {
  Dialog& form = dialog.Get();
  int fired = 0;
  form.TimerCount.OnTimer = [&] {
    ++fired;
    form.TimerCount.Enabled = false;
    dialog.Unload();
    form.TimerCount.Enabled = true;  // code after the unload reaches a window that is gone
  };
  form.TimerCount.Enabled = true;
  clock.Advance(10000);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(clock.RunningTimers(), 0);
  EXPECT_FALSE(dialog.Loaded());
}

TEST_F(FormsWindowTest, AClickMayUnloadItsOwnWindow) {
  Dialog& form = dialog.Get();
  form.pbCancel.Width = 150;
  form.pbCancel.Height = 150;
  form.pbCancel.Click = [&] { dialog.Unload(); };
  ClickAt(form.pbCancel.widget(), {2, 2});
  EXPECT_FALSE(dialog.Loaded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(dialog.Get().lbTime.Caption.value(), "30 秒后自动重连");
}

TEST_F(FormsWindowTest, ClosingTheWindowUnloadsIt) {
  dialog.Get().Show();
  dialog.Get().widget()->close();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(dialog.Loaded());
}

}  // namespace

// A window loaded anew leaves the old one's widget to be deleted later; events that still reach it
// reach neither the old form nor the window, which now holds the new form.
TEST_F(FormsWindowTest, TheWidgetOfAWindowLoadedAnewRaisesNothing) {
  int resizes = 0;
  Dialog& first = dialog.Get();
  first.Resize = [&resizes] { ++resizes; };
  const QPointer<QWidget> oldWidget = first.widget();
  dialog.Unload();
  dialog.Get().Show();
  ASSERT_FALSE(oldWidget.isNull());

  oldWidget->setWindowState(Qt::WindowMinimized);
  oldWidget->close();
  EXPECT_EQ(resizes, 0);
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(dialog.Loaded());
  EXPECT_TRUE(dialog.Get().Visible);
}
