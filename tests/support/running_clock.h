#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// A clock of the time this process runs, for a test that bounds how long a thread is held on a
// machine that stops the whole process now and then (../shared/tools/starve): a watcher thread wakes
// every kTick and adds each step, capped at kMostStep. A stop of the process stops the watcher too and
// counts kMostStep at most; a thread of the process that blocks (in a join, say) stops nothing else,
// and its whole wait counts.
class RunningClock {
 public:
  using Duration = std::chrono::steady_clock::duration;
  static constexpr std::chrono::milliseconds kTick{2};
  static constexpr std::chrono::milliseconds kMostStep{20};

  RunningClock() : watcher_([this](std::stop_token stop) { Watch(stop); }) {}

  // The running time since the clock was made.
  std::chrono::milliseconds Elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Duration(elapsed_.load()));
  }

 private:
  void Watch(const std::stop_token& stop) {
    auto last = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(kTick);
      const auto now = std::chrono::steady_clock::now();
      elapsed_ += std::min<Duration>(now - last, kMostStep).count();
      last = now;
    }
  }

  std::atomic<Duration::rep> elapsed_{0};
  std::jthread watcher_;  // last: it stops before the count goes
};
