#pragma once

#include <QDate>
#include <cstdint>
#include <map>

#include "platform/clock.h"

// Time that moves only when the test says. Timers fire inside Advance (and Wait), in the order
// they fall due; no event loop is involved. Starts at tick 0, at noon of 10 January 2026; the date
// moves on with the time of day across midnight.
class FakeClock final : public platform::Clock {
 public:
  std::uint32_t Ticks() const override;
  double SecondsSinceMidnight() const override;
  QDateTime LocalDateTime() const override;
  // Time passes; no timer fires, as in a blocked thread. Overdue timers fire at the next Advance.
  void Sleep(std::uint32_t ms) override;
  // Time passes and the timers fire, as in a wait that keeps events flowing.
  void Wait(std::uint32_t ms) override { Advance(ms); }
  platform::TimerId StartTimer(std::uint32_t intervalMs, Callback callback) override;
  void StopTimer(platform::TimerId id) override;

  // Moves time on by ms. Each due timer fires at its time and falls due again one interval after
  // it; one that fell behind (its callback waited or the clock slept) fires once at once and then
  // keeps its interval from there. Ties fire in the order the timers were started.
  void Advance(std::uint32_t ms);

  void SetTicks(std::uint32_t ticks);
  // Sets the time of day on the current date.
  void SetSecondsSinceMidnight(double seconds);
  // Sets the date; the time of day stays.
  void SetDate(QDate date);
  int RunningTimers() const { return static_cast<int>(timers_.size()); }

 private:
  struct Entry {
    std::uint64_t due;
    std::uint32_t interval;
    Callback callback;
    bool firing = false;
  };

  // The earliest timer due by target that is not inside its own callback, if any.
  const platform::TimerId* NextDue(std::uint64_t target) const;
  void Fire(platform::TimerId id);
  // Seconds since the midnight that starts firstDay_; negative before it.
  double SecondsSinceFirstMidnight() const { return midnightBase_ + now_ / 1000.0; }
  long long DaysSinceFirstDay() const;

  std::uint64_t now_ = 0;  // ms since the clock was made; never wraps
  std::uint32_t tickBase_ = 0;
  double midnightBase_ = 12 * 3600;
  QDate firstDay_{2026, 1, 10};
  std::map<platform::TimerId, Entry> timers_;
  platform::TimerId nextId_ = 1;
};
