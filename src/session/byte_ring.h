#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace session {

// A fixed ring of Capacity bytes between one writer and one reader. It holds at most Capacity - 1
// bytes: with Capacity the write index would meet the read index and the ring would look empty.
// Nothing is allocated after construction; a refused write leaves the ring as it was.
template <std::size_t Capacity>
class ByteRing {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  std::size_t Size() const { return (write_ + Capacity - read_) % Capacity; }
  bool Empty() const { return read_ == write_; }
  std::size_t Free() const { return Capacity - 1 - Size(); }

  std::size_t ReadIndex() const { return read_; }
  std::size_t WriteIndex() const { return write_; }

  // Both indices to 0; the bytes stay and are overwritten later.
  void Reset() { read_ = write_ = 0; }

  // False when the ring is full.
  bool Push(std::uint8_t byte) {
    if (Free() == 0) return false;
    bytes_[write_] = byte;
    write_ = Next(write_, 1);
    return true;
  }

  // All bytes or none: false when they do not all fit. Copied in at most two runs, up to the end of
  // the array and on from its start.
  bool Append(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > Free()) return false;
    const std::size_t toEnd = std::min(bytes.size(), Capacity - write_);
    std::copy_n(bytes.begin(), toEnd, bytes_.begin() + write_);
    std::copy(bytes.begin() + toEnd, bytes.end(), bytes_.begin());
    write_ = Next(write_, bytes.size());
    return true;
  }

  // The waiting byte at offset from the read index; offset must be below Size().
  std::uint8_t At(std::size_t offset) const { return bytes_[Next(read_, offset)]; }

  // Copies waiting bytes from offset on into out; false (out untouched) when they are not all there.
  bool Peek(std::size_t offset, std::span<std::uint8_t> out) const {
    if (offset > Size() || out.size() > Size() - offset) return false;
    const std::size_t from = Next(read_, offset);
    const std::size_t toEnd = std::min(out.size(), Capacity - from);
    std::copy_n(bytes_.begin() + from, toEnd, out.begin());
    std::copy_n(bytes_.begin(), out.size() - toEnd, out.begin() + toEnd);
    return true;
  }

  // Drops count waiting bytes from the front (at most all of them).
  void Drop(std::size_t count) {
    if (count > Size()) count = Size();
    read_ = Next(read_, count);
  }

  // Takes count waiting bytes out from offset on; the bytes before them move up, keeping their order.
  // False when the range is not all there.
  bool Erase(std::size_t offset, std::size_t count) {
    if (offset > Size() || count > Size() - offset) return false;
    for (std::size_t i = offset; i-- > 0;) bytes_[Next(read_, i + count)] = bytes_[Next(read_, i)];
    read_ = Next(read_, count);
    return true;
  }

 private:
  static constexpr std::size_t Next(std::size_t index, std::size_t step) { return (index + step) % Capacity; }

  std::array<std::uint8_t, Capacity> bytes_{};
  std::size_t read_ = 0;
  std::size_t write_ = 0;
};

}  // namespace session
