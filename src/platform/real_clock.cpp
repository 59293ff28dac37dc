/*
 * Answers time queries from Qt and keeps one callback per running Qt timer. Sleep blocks the
 * thread, so its timers stay silent meanwhile; Wait runs a nested event loop, so other callbacks
 * can run before it returns.
 */
#include "platform/real_clock.h"

#include <QEventLoop>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QTimerEvent>
#include <cassert>

#include "platform/nested_loop.h"

namespace platform {

RealClock::RealClock() {
  started_.start();
}

std::uint32_t RealClock::Ticks() const {
  // The cast keeps the low 32 bits, so the count wraps to 0 about every 49.7 days; take
  // differences in unsigned arithmetic.
  return static_cast<std::uint32_t>(started_.msecsSinceReference() + started_.elapsed());
}

double RealClock::SecondsSinceMidnight() const {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QDateTime RealClock::LocalDateTime() const {
  return QDateTime::currentDateTime();
}

void RealClock::Sleep(std::uint32_t ms) {
  QThread::msleep(ms);
}

void RealClock::Wait(std::uint32_t ms) {
  if (ms == 0) return;
  QEventLoop loop;
  QTimer::singleShot(std::chrono::milliseconds(ms), &loop, &QEventLoop::quit);
  RunNestedLoop(loop);
}

TimerId RealClock::StartTimer(std::uint32_t intervalMs, Callback callback) {
  assert(intervalMs > 0);
  const int id = host_.startTimer(std::chrono::milliseconds(intervalMs));
  host_.callbacks[id] = std::move(callback);
  return id;
}

void RealClock::StopTimer(TimerId id) {
  // An id that is unknown or already stopped is not in the map, and nothing happens.
  if (host_.callbacks.erase(id) > 0) host_.killTimer(id);
}

void RealClock::TimerHost::timerEvent(QTimerEvent* event) {
  const auto it = callbacks.find(event->timerId());
  if (it == callbacks.end()) return;
  // A copy, so the callback may stop its own timer.
  const Callback callback = it->second;
  callback();
}

}  // namespace platform
