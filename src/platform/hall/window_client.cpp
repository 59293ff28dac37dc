/*
 * Carries the calling side of a window message over a Unix socket: connect and check the peer's
 * user, write the whole message, then, for a send, read the fixed-size answer. The address and
 * peer checks also serve the listener.
 */
#include "platform/hall/window_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace platform {

std::optional<sockaddr_un> WindowAddress(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The closing zero must fit too. A path cut short would name a different socket.
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

WindowConnection ConnectToWindow(const std::string& path, std::chrono::milliseconds timeout) {
  const std::optional<sockaddr_un> address = WindowAddress(path);
  if (!address) return {};
  UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return {};
  // On a Unix socket the send time-out also bounds connect() and the writes.
  // A zero time-out would mean none at all.
  const auto micros =
      std::max<long long>(std::chrono::duration_cast<std::chrono::microseconds>(timeout).count(), 1);
  // 1500 ms is 1500000 microseconds, split into 1 s and 500000.
  const timeval limit{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
  setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  if (connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    // WindowListener::Start removes the socket file only on Missing, so a time-out or a full
    // backlog must not count as such: that would take the title from a live window.
    const bool missing = errno == ENOENT || errno == ECONNREFUSED;
    return {missing ? WindowReach::Missing : WindowReach::Unreachable, {}};
  }
  if (!PeerIsThisUser(fd.get())) return {};
  return {WindowReach::Found, std::move(fd)};
}

bool WriteWindowMessage(int fd, const WindowMessage& message) {
  const auto bytes = EncodeWindowMessage(message);
  size_t done = 0;
  while (done < bytes.size()) {
    // Without MSG_NOSIGNAL, a peer that has closed would raise SIGPIPE, which by default ends the
    // process.
    const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::optional<int32_t> ReadWindowAnswer(int fd, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  // One deadline covers all the reads, so an answer arriving in pieces can't stretch the wait.
  const auto deadline = Clock::now() + timeout;
  std::array<uint8_t, kWindowAnswerSize> bytes{};
  size_t done = 0;
  while (done < bytes.size()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Less than a whole millisecond rounds to 0 and ends the wait. A negative value must not reach
    // poll, which would then wait without limit.
    if (left <= 0) return std::nullopt;
    pollfd waiting{fd, POLLIN, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    const ssize_t n = recv(fd, bytes.data() + done, bytes.size() - done, 0);
    if (n < 0 && errno == EINTR) continue;
    // A peer that closes partway leaves no answer; the bytes read so far are dropped.
    if (n <= 0) return std::nullopt;
    done += static_cast<size_t>(n);
  }
  return DecodeWindowAnswer(bytes);
}

}  // namespace platform
