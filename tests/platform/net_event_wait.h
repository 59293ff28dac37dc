#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

// How long a wait for what must happen may take: a starved machine can hold back a lookup or a
// transfer of tens of megabytes for many seconds.
inline constexpr int kLongWaitMs = 60000;

// Runs the event loop until done() holds; false when it still does not after ms.
inline bool WaitFor(const std::function<bool()>& done, int ms = kLongWaitMs) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
