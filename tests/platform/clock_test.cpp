#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "platform/real_clock.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"

namespace {

struct Fired {
  std::uint32_t at;
  std::string timer;
  bool operator==(const Fired&) const = default;
  friend void PrintTo(const Fired& f, std::ostream* os) { *os << f.timer << "@" << f.at; }
};

class FakeClockTest : public ::testing::Test {
 protected:
  platform::TimerId Start(std::uint32_t interval, const std::string& name) {
    return clock.StartTimer(interval, [this, name] { log.push_back({clock.Ticks(), name}); });
  }

  FakeClock clock;
  std::vector<Fired> log;
};

TEST_F(FakeClockTest, TimersFireInTimeOrderAndTiesInStartOrder) {
  Start(50, "b");
  Start(30, "a");
  clock.Advance(150);
  const std::vector<Fired> want = {{30, "a"},  {50, "b"},  {60, "a"},  {90, "a"},
                                   {100, "b"}, {120, "a"}, {150, "b"}, {150, "a"}};
  EXPECT_EQ(log, want);
  EXPECT_EQ(clock.Ticks(), 150u);
}

TEST_F(FakeClockTest, AdvanceInStepsFiresTheSameAsAtOnce) {
  Start(50, "t");
  for (int i = 0; i < 7; ++i) clock.Advance(20);
  EXPECT_EQ(log, (std::vector<Fired>{{50, "t"}, {100, "t"}}));
}

TEST_F(FakeClockTest, TimerStoppedInItsOwnCallbackStaysStopped) {
  platform::TimerId id = 0;
  id = clock.StartTimer(10, [&] {
    log.push_back({clock.Ticks(), "t"});
    clock.StopTimer(id);
  });
  clock.Advance(100);
  EXPECT_EQ(log, (std::vector<Fired>{{10, "t"}}));
  EXPECT_EQ(clock.RunningTimers(), 0);
}

TEST_F(FakeClockTest, TimerRestartedInItsCallbackCountsItsIntervalFromThen) {
  platform::TimerId id = 0;
  std::function<void()> tick = [&] {
    log.push_back({clock.Ticks(), "t"});
    clock.StopTimer(id);
    clock.Sleep(5);  // the tick takes some time before it switches itself on again
    id = clock.StartTimer(50, tick);
  };
  id = clock.StartTimer(50, tick);
  clock.Advance(120);
  EXPECT_EQ(log, (std::vector<Fired>{{50, "t"}, {105, "t"}}));
}

TEST_F(FakeClockTest, CallbackStopsAnotherTimerAndStartsANewOne) {
  const platform::TimerId victim = Start(20, "victim");
  clock.StartTimer(10, [&] {
    if (log.empty()) {
      clock.StopTimer(victim);
      Start(5, "new");
    }
    log.push_back({clock.Ticks(), "first"});
  });
  clock.Advance(20);
  EXPECT_EQ(log, (std::vector<Fired>{{10, "first"}, {15, "new"}, {20, "first"}, {20, "new"}}));
}

TEST_F(FakeClockTest, SleepFiresNothingAndAnOverdueTimerThenFiresOnce) {
  Start(50, "t");
  clock.Sleep(500);
  EXPECT_TRUE(log.empty());
  clock.Advance(60);
  EXPECT_EQ(log, (std::vector<Fired>{{500, "t"}, {550, "t"}}));
}

TEST_F(FakeClockTest, WaitInsideACallbackFiresOtherTimersButNotItself) {
  Start(10, "other");
  bool waited = false;
  clock.StartTimer(25, [&] {
    log.push_back({clock.Ticks(), "waits"});
    if (!std::exchange(waited, true)) clock.Wait(30);
  });
  clock.Advance(30);
  const std::vector<Fired> want = {{10, "other"}, {20, "other"}, {25, "waits"},
                                   {30, "other"}, {40, "other"}, {50, "other"}};
  EXPECT_EQ(log, want);
  EXPECT_EQ(clock.Ticks(), 55u);  // time never runs backwards after a nested wait
  // It missed its beat at 50 while it waited: it fires once, at once.
  clock.Advance(1);
  EXPECT_EQ(log.back(), (Fired{55, "waits"}));
}

TEST(ElapsedMsTest, IsRightAcrossTheWrapOfTheTickCounter) {
  struct Case {
    const char* name;
    std::uint32_t from, to, want;
  };
  const Case kCases[] = {{"plain", 1000, 1050, 50},
                         {"across the wrap", 0xFFFFFFF0u, 0x10u, 0x20u},
                         {"from the last tick", 0xFFFFFFFFu, 0u, 1u},
                         {"none", 7, 7, 0}};
  for (const Case& c : kCases) EXPECT_EQ(platform::ElapsedMs(c.from, c.to), c.want) << c.name;
}

TEST_F(FakeClockTest, TicksWrapAtTwoToTheThirtyTwoWhileTimersKeepTheirOrder) {
  clock.SetTicks(0xFFFFFFF0u);
  const std::uint32_t start = clock.Ticks();
  Start(10, "t");
  clock.Advance(32);
  EXPECT_EQ(clock.Ticks(), 0x10u);
  EXPECT_EQ(platform::ElapsedMs(start, clock.Ticks()), 32u);
  EXPECT_EQ(log, (std::vector<Fired>{{0xFFFFFFFAu, "t"}, {4, "t"}, {14, "t"}}));
}

TEST_F(FakeClockTest, SecondsSinceMidnightFollowTimeAndStartAgainAtMidnight) {
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 12 * 3600.0);
  clock.SetSecondsSinceMidnight(86399.5);
  clock.Advance(250);
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 86399.75);
  clock.Sleep(1000);
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 0.75);
}

TEST_F(FakeClockTest, DateMovesOnAtMidnightAndSettingEitherPartKeepsTheOther) {
  const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
  };
  EXPECT_EQ(clock.LocalDateTime(), at(2026, 1, 10, 12, 0, 0, 0));
  clock.SetDate(QDate(2026, 12, 31));
  clock.SetSecondsSinceMidnight(86399.5);
  EXPECT_EQ(clock.LocalDateTime(), at(2026, 12, 31, 23, 59, 59, 500));
  clock.Advance(750);
  EXPECT_EQ(clock.LocalDateTime(), at(2027, 1, 1, 0, 0, 0, 250));
  clock.SetSecondsSinceMidnight(3600);
  EXPECT_EQ(clock.LocalDateTime(), at(2027, 1, 1, 1, 0, 0, 0));
  clock.SetDate(QDate(2027, 2, 28));
  clock.Sleep(23 * 3600 * 1000);
  EXPECT_EQ(clock.LocalDateTime(), at(2027, 3, 1, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 0.0);
}

TEST(RealClockTest, LocalDateTimeIsTheSystemsLocalTime) {
  using std::chrono::system_clock;
  platform::RealClock clock;
  // Both bounds from the clock Qt reads, to the millisecond (std::time() reads a coarser one, which can
  // still show the last second); the upper one a millisecond on, as Qt may round where this truncates.
  const system_clock::time_point before = system_clock::now();
  const QDateTime local = clock.LocalDateTime();
  const system_clock::time_point after = system_clock::now() + std::chrono::milliseconds(1);
  const auto asDateTime = [](system_clock::time_point at) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    const std::time_t seconds = ms / 1000;
    std::tm t{};
    localtime_r(&seconds, &t);
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                     QTime(t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(ms % 1000)));
  };
  EXPECT_GE(local, asDateTime(before));
  EXPECT_LE(local, asDateTime(after));
}

TEST(RealClockTest, WaitKeepsEventsFlowing) {
  platform::RealClock clock;
  QObject scope;
  bool fired = false;
  QTimer::singleShot(1, &scope, [&] { fired = true; });
  clock.Wait(50);
  EXPECT_TRUE(fired);
}

TEST(RealClockTest, SleepBlocksEventsAndReturns) {
  platform::RealClock clock;
  QObject scope;
  bool fired = false;
  QTimer::singleShot(0, &scope, [&] { fired = true; });
  const std::uint32_t before = clock.Ticks();
  clock.Sleep(5);
  EXPECT_GE(platform::ElapsedMs(before, clock.Ticks()), 5u);
  EXPECT_FALSE(fired);
  RunEventsUntil([&] { return fired; });  // what was due runs once events flow again
  EXPECT_TRUE(fired);
}

TEST(RealClockTest, TimerRepeatsUntilItStopsItselfInItsCallback) {
  platform::RealClock clock;
  int count = 0;
  platform::TimerId id = 0;
  id = clock.StartTimer(1, [&] {
    if (++count == 3) clock.StopTimer(id);
  });
  RunEventsUntil([&] { return count >= 3; });
  clock.Wait(20);
  EXPECT_EQ(count, 3);
}

TEST(RealClockTest, WaitInsideACallbackFiresOtherTimersButNotItself) {
  platform::RealClock clock;
  int calls = 0;
  int running = 0;
  int mostAtOnce = 0;
  int otherFired = 0;
  const platform::TimerId other = clock.StartTimer(1, [&] { ++otherFired; });
  const platform::TimerId waiting = clock.StartTimer(1, [&] {
    ++calls;
    mostAtOnce = std::max(mostAtOnce, ++running);
    if (calls == 1) clock.Wait(30);
    --running;
  });
  RunEventsUntil([&] { return calls >= 3; });
  clock.StopTimer(waiting);
  clock.StopTimer(other);
  EXPECT_GE(calls, 3);
  EXPECT_EQ(mostAtOnce, 1);
  EXPECT_GT(otherFired, 1) << "events flow during the wait";
}

TEST(RealClockTest, SecondsSinceMidnightLieWithinADay) {
  platform::RealClock clock;
  const double seconds = clock.SecondsSinceMidnight();
  EXPECT_GE(seconds, 0.0);
  EXPECT_LT(seconds, 86400.0);
}

}  // namespace
