/*
 * Joins the whole line in memory before its single write, and ignores the result, so a failed
 * write goes unreported.
 */
#include "platform/standard_error.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {

void WriteErrorLine(std::string_view line) {
  const std::string out = std::string(program_invocation_short_name) + ": " + std::string(line) + "\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, out.data(), out.size());
}

}  // namespace platform
