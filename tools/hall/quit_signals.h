#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

#include "platform/unique_fd.h"

namespace hall {

// Turns SIGINT, SIGTERM and SIGHUP into a call from the event loop, so an interrupted hall ends as
// "quit" ends it, stopping its table on the way. The signal handler only writes the signal's number
// to a pipe. One instance at a time.
class QuitSignals : public QObject {
 public:
  explicit QuitSignals(std::function<void(int signal)> onSignal);
  ~QuitSignals() override;

 private:
  platform::UniqueFd readEnd_;
  platform::UniqueFd writeEnd_;
  QSocketNotifier notifier_;
  std::function<void(int)> onSignal_;
};

}  // namespace hall
