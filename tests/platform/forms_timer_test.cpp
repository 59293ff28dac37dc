/*
 * Runs form timers on a hand-driven clock and checks when their callbacks come. The timers start
 * switched off, so a test turns on just those it needs. Advancing the clock runs the due callbacks
 * inside the call; most log the tick count, so one comparison covers both order and time. The last
 * test uses the real clock in an event loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/real_clock.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"

namespace {

class TimerForm : public forms::Form {
 public:
  explicit TimerForm(platform::Clock& clock) : Form(clock) {
    for (forms::Timer* timer : {&tick, &keepAlive, &reconnect}) timer->Enabled = false;
    tick.Interval = 50;
    keepAlive.Interval = 120;
    reconnect.Interval = 0;
  }

  forms::Timer tick{*this};
  forms::Timer keepAlive{*this};
  forms::Timer reconnect{*this};
};

using Log = std::vector<std::string>;

class FormsTimerTest : public ::testing::Test {
 protected:
  void Log(forms::Timer& timer, const std::string& name) {
    timer.OnTimer = [this, name] { log.push_back(name + "@" + std::to_string(clock.Ticks())); };
  }

  FakeClock clock;
  TimerForm form{clock};
  std::vector<std::string> log;
};

TEST_F(FormsTimerTest, AdvancingTheClockFiresDueTimersInOrderWithoutAnEventLoop) {
  Log(form.tick, "tick");
  Log(form.keepAlive, "keep");
  form.tick.Enabled = true;
  form.keepAlive.Enabled = true;
  clock.Advance(250);
  // Multiples of 50 and 120 merge by time, and a tick due exactly at the end, 250, still fires.
  EXPECT_EQ(log, (::Log{"tick@50", "tick@100", "keep@120", "tick@150", "tick@200", "keep@240", "tick@250"}));
}

TEST_F(FormsTimerTest, IntervalZeroNeverFires) {
  Log(form.reconnect, "r");
  form.reconnect.Enabled = true;
  clock.Advance(10000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(clock.RunningTimers(), 0);
}

TEST_F(FormsTimerTest, SwitchedOffInItsOwnCallbackItStaysOff) {
  form.tick.OnTimer = [&] {
    log.push_back("tick");
    form.tick.Enabled = false;
  };
  form.tick.Enabled = true;
  clock.Advance(500);
  EXPECT_EQ(log, ::Log{"tick"});
  EXPECT_FALSE(form.tick.Enabled);
}

TEST_F(FormsTimerTest, OffAtTheStartOfItsCallbackAndOnAtTheEndStartsTheIntervalAnew) {
  form.tick.OnTimer = [&] {
    form.tick.Enabled = false;
    log.push_back("tick@" + std::to_string(clock.Ticks()));
    clock.Sleep(20);  // the tick's own work
    form.tick.Enabled = true;
  };
  form.tick.Enabled = true;
  clock.Advance(150);
  // The first tick sleeps from 50 to 70, so the fresh interval ends at 120; the next would run
  // from 140 to 190, past the 150 reached.
  EXPECT_EQ(log, (::Log{"tick@50", "tick@120"}));
}

TEST_F(FormsTimerTest, ANewIntervalStartsCountingAtOnceAndEnablingAnEnabledTimerChangesNothing) {
  Log(form.tick, "tick");
  form.tick.Enabled = true;
  clock.Advance(40);
  form.tick.Enabled = true;  // already on: keeps its beat
  clock.Advance(20);
  form.tick.Interval = 100;
  clock.Advance(150);
  // Had enabling at 40 restarted the count, the first tick would be due at 90. The interval set at
  // 60 gives 160, and the one after, 260, lies past the end at 210.
  EXPECT_EQ(log, (::Log{"tick@50", "tick@160"}));
  EXPECT_EQ(form.tick.Interval.value(), 100);
}

TEST(FormsRealTimerTest, RunsOnTheRealClockInTheEventLoop) {
  platform::RealClock clock;
  TimerForm form(clock);
  int ticks = 0;
  form.tick.Interval = 1;
  form.tick.OnTimer = [&] { ++ticks; };
  form.tick.Enabled = true;
  EXPECT_TRUE(RunEventsUntil([&] { return ticks >= 2; }));
}

}  // namespace
