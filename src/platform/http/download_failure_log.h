#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/clock.h"
#include "platform/standard_error.h"

namespace platform {

// Tells on the standard error why downloads failed, one line each. A host that fails the same way
// again within a minute of its line is counted instead, and the count goes out in one line when the
// minute is over: a catalogue of thousands of pictures on a dead host writes two lines, not thousands.
// Reasons that differ only in their numbers ("after 0 ms", "after 3 ms") count as one.
class DownloadFailureLog {
 public:
  // Writes one line, without its line end.
  using Write = std::function<void(std::string_view line)>;

  static constexpr std::uint32_t kRepeatWindowMs = 60000;
  // Host and reason pairs counted at once; failures past them are counted together.
  static constexpr std::size_t kMostCounted = 64;

  explicit DownloadFailureLog(Clock& clock, Write write = WriteErrorLine);
  ~DownloadFailureLog();
  DownloadFailureLog(const DownloadFailureLog&) = delete;
  DownloadFailureLog& operator=(const DownloadFailureLog&) = delete;

  // what names the download as its caller knows it ("goods picture"); the address is written
  // without its password.
  void Report(const QString& what, const QString& url, const QString& reason);

 private:
  struct Repeats {
    std::uint32_t since = 0;  // the tick of the line that opened the window
    int counted = 0;
    QString reason;  // as that line gave it
  };
  using Key = std::pair<QString, QString>;  // host, reason without its numbers

  // Writes the count of each window that is over and forgets it; the timer stops with nothing left.
  void CloseWindows();
  void Print(const QString& line);

  Clock& clock_;
  Write write_;
  std::map<Key, Repeats> repeats_;
  std::optional<Repeats> others_;  // failures that found no room in repeats_
  TimerId timer_ = 0;
};

}  // namespace platform
