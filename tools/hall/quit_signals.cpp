/*
 * Carries signals out of handler context: the handler writes one byte to a pipe, and a notifier
 * reads it in the event loop and runs the callback there.
 */
#include "hall/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace hall {
namespace {

constexpr std::array kQuitSignals{SIGINT, SIGTERM, SIGHUP};

// The handler's end of the pipe: a signal handler can reach nothing but a global.
int signalWriteFd = -1;

void WriteSignal(int signal) {
  // The interrupted code may be about to read errno, which write can change.
  const int savedErrno = errno;
  const auto number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = write(signalWriteFd, &number, 1);
  errno = savedErrno;
}

void SetHandlers(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int signal)> onSignal)
    : notifier_(QSocketNotifier::Read), onSignal_(std::move(onSignal)) {
  std::array<int, 2> ends{-1, -1};
  // Non-blocking ends keep the handler from waiting on a full pipe and let the reading loop stop
  // once it is empty. If the pipe fails, no handlers are installed.
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  readEnd_ = platform::UniqueFd(ends[0]);
  writeEnd_ = platform::UniqueFd(ends[1]);
  notifier_.setSocket(readEnd_.get());
  notifier_.setEnabled(true);
  connect(&notifier_, &QSocketNotifier::activated, this, [this] {
    unsigned char number = 0;
    while (read(readEnd_.get(), &number, 1) == 1) onSignal_(number);
  });
  // The descriptor is published before the handlers that use it; the destructor undoes this in
  // reverse.
  signalWriteFd = writeEnd_.get();
  SetHandlers(WriteSignal);
}

QuitSignals::~QuitSignals() {
  if (writeEnd_.get() < 0) return;
  SetHandlers(SIG_DFL);
  signalWriteFd = -1;
}

}  // namespace hall
