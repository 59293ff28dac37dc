/*
 * Collects whatever bytes a descriptor has ready and cuts them into lines, keeping an unfinished
 * tail between reads.
 */
#include "hall/input_lines.h"

#include <unistd.h>

#include <array>
#include <cerrno>

namespace hall {

InputLines::InputLines(int fd, std::function<void(const std::string& line)> onLine)
    : fd_(fd), notifier_(fd, QSocketNotifier::Read), onLine_(std::move(onLine)) {
  connect(&notifier_, &QSocketNotifier::activated, this, [this] { ReadAvailable(); });
}

void InputLines::ReadAvailable() {
  std::array<char, 4096> buffer{};
  const ssize_t n = read(fd_, buffer.data(), buffer.size());
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    // At the end of input the descriptor stays readable, so an enabled notifier would fire without
    // pause.
    notifier_.setEnabled(false);
    if (!pending_.empty()) onLine_(std::exchange(pending_, {}));
    return;
  }
  pending_.append(buffer.data(), static_cast<size_t>(n));
  // "a\nb\nc" hands over "a" and "b" and keeps "c".
  for (size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
    const std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    onLine_(line);
  }
}

}  // namespace hall
