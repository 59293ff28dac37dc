#include "support/fake_clock.h"

#include <algorithm>
#include <cassert>
#include <cmath>

std::uint32_t FakeClock::Ticks() const {
  return tickBase_ + static_cast<std::uint32_t>(now_);
}

namespace {
constexpr double kSecondsPerDay = 86400;
constexpr long long kLastMsOfDay = 86400 * 1000LL - 1;
}  // namespace

double FakeClock::SecondsSinceMidnight() const {
  const double seconds = std::fmod(SecondsSinceFirstMidnight(), kSecondsPerDay);
  return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

long long FakeClock::DaysSinceFirstDay() const {
  return std::llround((SecondsSinceFirstMidnight() - SecondsSinceMidnight()) / kSecondsPerDay);
}

QDateTime FakeClock::LocalDateTime() const {
  const long long ms = std::min(std::llround(SecondsSinceMidnight() * 1000), kLastMsOfDay);
  return {firstDay_.addDays(DaysSinceFirstDay()), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms))};
}

void FakeClock::Sleep(std::uint32_t ms) {
  now_ += ms;
}

platform::TimerId FakeClock::StartTimer(std::uint32_t intervalMs, Callback callback) {
  assert(intervalMs > 0);
  const platform::TimerId id = nextId_++;
  timers_[id] = Entry{now_ + intervalMs, intervalMs, std::move(callback)};
  return id;
}

void FakeClock::StopTimer(platform::TimerId id) {
  timers_.erase(id);
}

void FakeClock::Advance(std::uint32_t ms) {
  const std::uint64_t target = now_ + ms;
  while (const platform::TimerId* id = NextDue(target)) Fire(*id);
  // A callback that waited may have taken the time past target already.
  now_ = std::max(now_, target);
}

void FakeClock::SetTicks(std::uint32_t ticks) {
  tickBase_ = ticks - static_cast<std::uint32_t>(now_);
}

void FakeClock::SetSecondsSinceMidnight(double seconds) {
  midnightBase_ = DaysSinceFirstDay() * kSecondsPerDay + seconds - now_ / 1000.0;
}

void FakeClock::SetDate(QDate date) {
  firstDay_ = date.addDays(-DaysSinceFirstDay());
}

const platform::TimerId* FakeClock::NextDue(std::uint64_t target) const {
  const platform::TimerId* next = nullptr;
  std::uint64_t nextDue = target;
  for (const auto& [id, entry] : timers_) {
    if (!entry.firing && entry.due <= nextDue && (!next || entry.due < nextDue)) {
      next = &id;
      nextDue = entry.due;
    }
  }
  return next;
}

void FakeClock::Fire(platform::TimerId id) {
  Entry& entry = timers_.at(id);
  // A timer that fell behind fires now, not at its past due time.
  now_ = std::max(now_, entry.due);
  entry.due = now_ + entry.interval;
  entry.firing = true;
  // The callback may stop this timer or others, or start new ones: it runs on a copy, and the
  // entry is looked up again afterwards.
  struct Done {
    FakeClock& clock;
    platform::TimerId id;
    ~Done() {
      const auto it = clock.timers_.find(id);
      if (it != clock.timers_.end()) it->second.firing = false;
    }
  } done{*this, id};
  const Callback callback = entry.callback;
  callback();
}
