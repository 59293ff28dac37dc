#pragma once

namespace platform {

// Ends the process at once: no unload or shut-down step runs after it.
//
// End never returns. The real one exits the process; the test stand-in throws instead, so a
// caller needs no code after End and must not catch what End throws: program code keeps away from
// catch (...) unless it rethrows.
class ProcessEnd {
 public:
  virtual ~ProcessEnd() = default;

  [[noreturn]] virtual void End(int code) = 0;
};

}  // namespace platform
