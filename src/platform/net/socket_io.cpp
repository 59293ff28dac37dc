/*
 * Moves bytes through a socket without waiting on it, and turns errno into the outcome the caller
 * acts on. Calls a signal interrupts are repeated. What the kernel does not take stays in
 * PendingBytes, where SendTo resumes at the first unsent byte.
 */
#include "platform/net/socket_io.h"

#include <sys/socket.h>

#include <array>
#include <cerrno>

namespace platform {
namespace {

// One read takes at most this much; a shorter read means the connection is empty.
constexpr size_t kReadChunk = 32 * 1024;

IoOutcome OutcomeOfError(int error) {
  switch (error) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
      return IoOutcome::Blocked;
    case EPIPE:
    case ECONNRESET:
      return IoOutcome::PeerGone;
    default:
      return IoOutcome::Failed;
  }
}

}  // namespace

void PendingBytes::Append(std::span<const uint8_t> bytes) {
  // Sent bytes are dropped only when all have gone, so until then sent_ stays a valid offset.
  if (Empty()) {
    bytes_.clear();
    sent_ = 0;
  }
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

IoOutcome PendingBytes::SendTo(int fd) {
  size_t sent = 0;
  const IoOutcome outcome = SendSome(fd, std::span(bytes_).subspan(sent_), sent);
  // Counted whatever the outcome: if 4 of 10 bytes go before Blocked, the next call starts at the
  // fifth.
  sent_ += sent;
  return outcome;
}

IoOutcome SendSome(int fd, std::span<const uint8_t> bytes, size_t& sent) {
  sent = 0;
  while (sent < bytes.size()) {
    // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which by default
    // ends the process, instead of returning EPIPE.
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return OutcomeOfError(errno);
    sent += static_cast<size_t>(n);
  }
  return IoOutcome::Done;
}

IoOutcome ReadWaiting(int fd, std::vector<uint8_t>& into) {
  std::array<uint8_t, kReadChunk> chunk;
  for (;;) {
    const ssize_t n = recv(fd, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const IoOutcome outcome = OutcomeOfError(errno);
      // Reached when the last read filled the chunk exactly, or when nothing had arrived.
      return outcome == IoOutcome::Blocked ? IoOutcome::Done : outcome;
    }
    // Bytes read in earlier rounds are already in into, so the caller can have data along with
    // PeerGone.
    if (n == 0) return IoOutcome::PeerGone;
    into.insert(into.end(), chunk.begin(), chunk.begin() + n);
    if (static_cast<size_t>(n) < chunk.size()) return IoOutcome::Done;
  }
}

void DiscardWaiting(int fd) {
  std::array<uint8_t, 4096> sink;
  while (recv(fd, sink.data(), sink.size(), MSG_DONTWAIT) > 0) {
  }
}

}  // namespace platform
