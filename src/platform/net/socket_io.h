#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// What reading or writing a non-blocking connection came to.
enum class IoOutcome {
  Done,      // all there was to do is done: nothing more waits to be read, or to be sent
  Blocked,   // the kernel takes no more for now
  PeerGone,  // the peer closed or reset the connection
  Failed,
};

// Bytes the kernel has not taken yet, in order.
class PendingBytes {
 public:
  bool Empty() const { return sent_ == bytes_.size(); }
  void Append(std::span<const uint8_t> bytes);
  // Hands what it can to the kernel.
  IoOutcome SendTo(int fd);

 private:
  std::vector<uint8_t> bytes_;
  size_t sent_ = 0;
};

// Sends what the kernel takes at once of bytes; how much, or nothing on a failure.
IoOutcome SendSome(int fd, std::span<const uint8_t> bytes, size_t& sent);
// Appends every byte the connection holds now to into.
IoOutcome ReadWaiting(int fd, std::vector<uint8_t>& into);
// Throws away what the connection holds, so that closing it does not reset it and lose what is
// still on its way out.
void DiscardWaiting(int fd);

}  // namespace platform
