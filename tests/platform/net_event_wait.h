#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

#include "support/event_helpers.h"

// Runs the event loop until done() holds; false when it still does not after ms.
inline bool WaitFor(const std::function<bool()>& done, int ms = kLongWaitMs) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
