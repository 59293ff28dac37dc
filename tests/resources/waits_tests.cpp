/*
 * Checks two ways of waiting against a fake clock: SleepSeconds blocks without running timers,
 * while WaitSeconds keeps events going. The fixture's timer counts its firings, and Measure takes
 * the clock's ticks before and after a call, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include "resources/waits.h"
#include "support/fake_clock.h"

namespace resources {
namespace {

// The fake clock, and a timer that counts how often it fired.
class Waits : public ::testing::Test {
 protected:
  void StartTimer(std::uint32_t intervalMs) {
    clock.StartTimer(intervalMs, [this] { ++fired; });
  }
  // Milliseconds that pass while wait runs.
  template <class Wait>
  std::uint32_t Measure(Wait wait) {
    // The difference goes through ElapsedMs so that a wait across the wrap of the 32-bit ticks is
    // still measured correctly.
    const std::uint32_t start = clock.Ticks();
    wait();
    return platform::ElapsedMs(start, clock.Ticks());
  }

  FakeClock clock;
  int fired = 0;
};

// Ties go to the even number: 0.0625 s is 62.5 ms and gives 62, 0.1875 s is 187.5 ms and gives
// 188. Floats hold both values exactly, so these are true ties.
TEST_F(Waits, SleepBlocksForTheRoundedMilliseconds) {
  struct Case {
    const char* name;
    float s;
    std::uint32_t wantMs;
  };
  const Case kCases[] = {
      {"two seconds", 2.0f, 2000},
      {"below half a millisecond", 0.0004f, 0},
      {"tie rounds down to even", 0.0625f, 62},
      {"tie rounds up to even", 0.1875f, 188},
      {"negative", -1.0f, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Measure([&] { SleepSeconds(clock, c.s); }), c.wantMs);
  }
}

TEST_F(Waits, SleepRunsNoTimerButTheEventKeepingWaitDoes) {
  StartTimer(100);
  EXPECT_EQ(Measure([&] { SleepSeconds(clock, 0.25f); }), 250u);
  EXPECT_EQ(fired, 0);

  fired = 0;
  clock.Advance(0);  // the timer that fell behind during the sleep fires once
  EXPECT_EQ(fired, 1);

  fired = 0;
  // The late firing came 250 ms after the start. Counted from there, the next two fall at 350 and
  // 450 ms, before the wait ends at 501 ms.
  EXPECT_EQ(Measure([&] { WaitSeconds(clock, 0.25f); }), 251u);
  EXPECT_EQ(fired, 2);
}

// The comparison is strict, so a wait takes one millisecond more than asked, and even zero takes
// one. The last two cases start 0.1 s before midnight and 256 ms before the ticks wrap, so both
// limits are crossed during the wait.
TEST_F(Waits, WaitEndsOnceMoreThanTheTimeHasPassed) {
  struct Case {
    const char* name;
    std::uint32_t startTicks;
    double startSeconds;
    float s;
    std::uint32_t wantMs;
  };
  const Case kCases[] = {
      {"quarter second", 0, 43200, 0.25f, 251},
      {"leave wait after a reconnect", 0, 43200, 0.8f, 801},
      {"zero waits one millisecond", 0, 43200, 0.0f, 1},
      {"across midnight", 0, 86399.9, 0.4f, 401},
      {"across the wrap of the ticks", 0xFFFFFF00u, 43200, 0.5f, 501},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    clock.SetTicks(c.startTicks);
    clock.SetSecondsSinceMidnight(c.startSeconds);
    EXPECT_EQ(Measure([&] { WaitSeconds(clock, c.s); }), c.wantMs);
  }
}

// Unlike a wait of zero, a negative one returns before the first event pass.
TEST_F(Waits, NegativeWaitReturnsWithoutRunningEvents) {
  StartTimer(1);
  clock.Sleep(5);  // the timer is overdue: any event pass would fire it
  EXPECT_EQ(Measure([&] { WaitSeconds(clock, -0.5f); }), 0u);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace resources
