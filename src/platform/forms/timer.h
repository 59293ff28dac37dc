#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/forms/property.h"

namespace forms {

class Container;
class Form;

// A form's timer on the platform clock: while Enabled and Interval (ms) is above 0 it raises
// OnTimer every Interval. Interval 0 never fires. Switching it on again, or changing Interval,
// starts the interval anew; switched off inside its own OnTimer, it stays off. It stops for good
// when its window unloads.
class Timer {
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(const bool& enabled);
  int GetInterval() const { return interval_; }
  void SetInterval(const int& interval);
  QString GetTag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

 public:
  explicit Timer(Container& parent);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  Property<Timer, bool, &Timer::GetEnabled, &Timer::SetEnabled> Enabled{*this};
  Property<Timer, int, &Timer::GetInterval, &Timer::SetInterval> Interval{*this};
  Property<Timer, QString, &Timer::GetTag, &Timer::SetTag> Tag{*this};

  // The Timer event (a member cannot share the class's name).
  std::function<void()> OnTimer;

  void CopyFrom(const Timer& other);

 private:
  friend class Form;

  // Puts the clock timer in line with Enabled, Interval and the window's life.
  void Reschedule();
  void Fire();

  Form& form_;
  bool enabled_ = true;
  int interval_ = 0;
  QString tag_;
  std::optional<platform::TimerId> running_;
};

}  // namespace forms
