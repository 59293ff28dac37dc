/*
 * Holds at most one running clock timer per object: changes of Enabled or Interval end in
 * Reschedule, which stops the old one before it may start another.
 */
#include "platform/forms/timer.h"

#include <algorithm>

#include "platform/forms/container.h"
#include "platform/forms/form.h"

namespace forms {

Timer::Timer(Container& parent) : form_(parent.OwnerForm()) {
  form_.timers_.push_back(this);
}

Timer::~Timer() {
  if (running_) form_.clock().StopTimer(*running_);
  std::erase(form_.timers_, this);
}

void Timer::SetEnabled(const bool& enabled) {
  // Enabling an enabled timer keeps its current interval running, while SetInterval restarts even
  // for an equal value.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Reschedule();
}

void Timer::SetInterval(const int& interval) {
  interval_ = interval;
  Reschedule();
}

void Timer::CopyFrom(const Timer& other) {
  Interval = other.Interval;
  Enabled = other.Enabled;
  Tag = other.Tag;
}

void Timer::Reschedule() {
  platform::Clock& clock = form_.clock();
  if (running_) clock.StopTimer(*running_);
  running_.reset();
  // A negative interval counts as 0, so the unsigned cast below can't turn it into a huge one.
  if (enabled_ && interval_ > 0 && form_.Active()) {
    running_ = clock.StartTimer(static_cast<std::uint32_t>(interval_), [this] { Fire(); });
  }
}

// The handler is copied first: it may unload the window and with it this timer.
void Timer::Fire() {
  const auto handler = OnTimer;
  if (handler) handler();
}

}  // namespace forms
