#include "platform/hall/window_listener.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>
#include <utility>

#include "platform/hall/window_client.h"

namespace platform {
namespace {

// No more than this is read ahead from one connection: a flooding peer waits, memory stays flat.
constexpr size_t kReadAheadBytes = 64 * kWindowMessageSize;
constexpr int kBacklog = 50;

}  // namespace

std::unique_ptr<WindowListener> WindowListener::Start(const std::string& path, WindowProc proc,
                                                      std::chrono::milliseconds probeTimeout) {
  if (ConnectToWindow(path, probeTimeout).reach != WindowReach::Missing) return nullptr;
  const std::optional<sockaddr_un> address = WindowAddress(path);
  if (!address) return nullptr;
  ::unlink(path.c_str());  // a dead listener's socket file
  UniqueFd listening(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (listening.get() < 0 ||
      bind(listening.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      listen(listening.get(), kBacklog) != 0)
    return nullptr;
  return std::unique_ptr<WindowListener>(new WindowListener(std::move(proc), path, std::move(listening)));
}

WindowListener::WindowListener(WindowProc proc, std::string path, UniqueFd listening)
    : proc_(std::move(proc)),
      path_(std::move(path)),
      listening_(std::move(listening)),
      incoming_(listening_.get(), QSocketNotifier::Read) {
  QObject::connect(&incoming_, &QSocketNotifier::activated, this, [this] { Accept(); });
}

// Connections are only shut here, not freed: one of them may be serving the procedure that stops.
void WindowListener::Stop() {
  if (std::exchange(stopped_, true)) return;
  incoming_.setEnabled(false);
  listening_ = UniqueFd();
  for (Connection& connection : connections_) {
    connection.readable->setEnabled(false);
    connection.fd = UniqueFd();
  }
  ::unlink(path_.c_str());
}

void WindowListener::Accept() {
  for (;;) {
    UniqueFd fd(accept4(listening_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (fd.get() < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    if (!PeerIsThisUser(fd.get())) continue;
    Connection& connection = connections_.emplace_back();
    connection.fd = std::move(fd);
    connection.readable = std::make_unique<QSocketNotifier>(connection.fd.get(), QSocketNotifier::Read);
    QObject::connect(connection.readable.get(), &QSocketNotifier::activated, this,
                     [this, at = std::prev(connections_.end())] { Serve(at); });
  }
}

// Complete messages are handled in order; a short rest waits for more bytes, and is dropped with
// the connection when its peer closes. While the procedure runs, a loop of its own does not serve
// this connection again.
void WindowListener::Serve(Connections::iterator at) {
  Connection& connection = *at;
  std::vector<uint8_t>& bytes = connection.bytes;
  const size_t held = bytes.size();
  bytes.resize(kReadAheadBytes);
  const ssize_t got = recv(connection.fd.get(), bytes.data() + held, bytes.size() - held, MSG_DONTWAIT);
  const bool peerGone = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
  bytes.resize(held + static_cast<size_t>(std::max<ssize_t>(got, 0)));

  connection.readable->setEnabled(false);
  size_t handled = 0;
  for (; bytes.size() - handled >= kWindowMessageSize; handled += kWindowMessageSize) {
    const WindowMessage message =
        DecodeWindowMessage(std::span(bytes).subspan(handled).first<kWindowMessageSize>());
    const int32_t result = proc_(message);
    if (stopped_) return;
    if (message.message != kWmSysCommand) continue;
    const auto answer = EncodeWindowAnswer(result);
    [[maybe_unused]] const ssize_t sent =
        send(connection.fd.get(), answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(handled));
  if (peerGone)
    connections_.erase(at);
  else
    connection.readable->setEnabled(true);
}

}  // namespace platform
