#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

#include "support/event_helpers.h"

// Runs the event loop until done() holds; false when it still does not after ms. What is already
// due at the deadline still gets its turn.
inline bool WaitFor(const std::function<bool()>& done, int ms = kLongWaitMs) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) {
      QCoreApplication::processEvents();
      return done();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
