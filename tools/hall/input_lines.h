#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <string>

namespace hall {

// Reads a file descriptor (the standard input) line by line from the event loop and hands every
// whole line to a callback; at its end the rest is handed over and reading stops.
class InputLines : public QObject {
 public:
  InputLines(int fd, std::function<void(const std::string& line)> onLine);

 private:
  void ReadAvailable();

  int fd_;
  QSocketNotifier notifier_;
  std::function<void(const std::string&)> onLine_;
  std::string pending_;
};

}  // namespace hall
