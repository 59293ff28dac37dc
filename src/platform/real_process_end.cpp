#include "platform/real_process_end.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform {

// _Exit runs no destructors, no atexit handlers and flushes nothing, as an immediate end must.
void RealProcessEnd::End(int code) {
  std::_Exit(code);
}

// The line goes out in one write, unbuffered, before the end.
void RealProcessEnd::Fail(std::string_view reason) {
  const std::string line = std::string(program_invocation_short_name) + ": " + std::string(reason) + "\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  End(kFailureStatus);
}

}  // namespace platform
