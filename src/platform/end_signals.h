#pragma once

#include <signal.h>

#include <QSocketNotifier>
#include <functional>
#include <memory>

#include "platform/unique_fd.h"

namespace platform {

// SIGTERM and SIGINT (a hall that dies, `kill`, a terminal's Ctrl+C) as requests to end, answered
// on the event loop: the handler only writes a byte to a pipe whose reading end the loop watches,
// so whatever ends the program runs as an ordinary event, never inside the handler. Signal
// dispositions are process-wide: one instance at a time, and the ones it found come back with its end.
class EndSignals {
 public:
  explicit EndSignals(std::function<void()> onEnd);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void Read();

  std::function<void()> onEnd_;
  UniqueFd readEnd_;
  UniqueFd writeEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_ = false;
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
};

}  // namespace platform
