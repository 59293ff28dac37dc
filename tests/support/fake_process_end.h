#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/process_end.h"

// What FakeProcessEnd::End throws in place of ending the test program. It is no std::exception,
// so program code cannot catch it by accident.
struct ProcessEnded {
  int code;
};

// Records the end and throws ProcessEnded, so no code after End runs. A test that calls a handler
// directly sees the exception itself. When the end comes from a handler that Qt's event loop (or
// an input helper) ran, the test application keeps it at the loop's boundary, quits the loop, and
// the helper rethrows it: see support/event_helpers.h.
class FakeProcessEnd final : public platform::ProcessEnd {
 public:
  [[noreturn]] void End(int code) override {
    endCode = code;
    throw ProcessEnded{code};
  }
  [[noreturn]] void Fail(std::string_view reason) override {
    failure = std::string(reason);
    End(kFailureStatus);
  }

  std::optional<int> endCode;          // set once the process has ended
  std::optional<std::string> failure;  // the reason a failure gave
};
