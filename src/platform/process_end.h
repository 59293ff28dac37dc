#pragma once

#include <string_view>

namespace platform {

// Ends the process at once: no unload or shut-down step runs after it.
//
// End and Fail never return. The real one exits the process; the test stand-in throws instead, so
// a caller needs no code after them and must not catch what they throw: program code keeps away
// from catch (...) unless it rethrows.
class ProcessEnd {
 public:
  // The exit status of a failure.
  static constexpr int kFailureStatus = 1;

  virtual ~ProcessEnd() = default;

  [[noreturn]] virtual void End(int code) = 0;
  // An end forced from outside: one line on the standard error names the reason, and the exit
  // status says it failed.
  [[noreturn]] virtual void Fail(std::string_view reason) = 0;
};

}  // namespace platform
