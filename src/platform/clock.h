#pragma once

#include <QDateTime>
#include <cstdint>
#include <functional>

namespace platform {

// Identifies a running timer of a Clock; valid until it is stopped.
using TimerId = int;

// Milliseconds between two tick readings, correct across the wrap of the tick counter at 2^32.
constexpr std::uint32_t ElapsedMs(std::uint32_t from, std::uint32_t to) {
  return to - from;
}

// Time, waits and timers. Every wait of the program goes through here, so none of them is a busy
// loop and tests can replace time itself.
class Clock {
 public:
  using Callback = std::function<void()>;

  virtual ~Clock() = default;

  // Milliseconds of a monotonic counter; it wraps at 2^32, so compare readings with ElapsedMs.
  virtual std::uint32_t Ticks() const = 0;
  // Local time of day in seconds, with the fraction of the current second.
  virtual double SecondsSinceMidnight() const = 0;
  // Local date and time to the millisecond; its time of day agrees with SecondsSinceMidnight.
  virtual QDateTime LocalDateTime() const = 0;

  // Blocks the thread: no event, timer or repaint runs meanwhile.
  virtual void Sleep(std::uint32_t ms) = 0;
  // Keeps events flowing (timers, input, sockets) until ms have passed; 0 returns at once.
  // Whatever those events change is visible to the caller when it returns.
  virtual void Wait(std::uint32_t ms) = 0;

  // Calls callback every intervalMs (at least 1) until stopped. A timer does not fire again while
  // its own callback is still running (inside a Wait of it).
  virtual TimerId StartTimer(std::uint32_t intervalMs, Callback callback) = 0;
  // Stops a running timer; it does not fire again, even when the call comes from its callback.
  virtual void StopTimer(TimerId id) = 0;
};

}  // namespace platform
