#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <map>

#include "platform/clock.h"

namespace platform {

// The clock of the running program: the monotonic system clock, Qt timers and nested event loops.
class RealClock final : public Clock {
 public:
  RealClock();

  std::uint32_t Ticks() const override;
  double SecondsSinceMidnight() const override;
  QDateTime LocalDateTime() const override;
  void Sleep(std::uint32_t ms) override;
  void Wait(std::uint32_t ms) override;
  TimerId StartTimer(std::uint32_t intervalMs, Callback callback) override;
  void StopTimer(TimerId id) override;

 private:
  // Receives the Qt timer events and runs the callback of each timer.
  class TimerHost final : public QObject {
   public:
    std::map<int, Callback> callbacks;  // by Qt timer id

   protected:
    void timerEvent(QTimerEvent* event) override;
  };

  QElapsedTimer started_;
  TimerHost host_;
};

}  // namespace platform
