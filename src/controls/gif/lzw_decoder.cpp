#include "controls/gif/lzw_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace gif {

namespace {

constexpr int kMaxCodes = 4096;

// The data bytes of a sub-block chain, without the size bytes; a chain cut short ends where it is
// cut.
std::vector<std::uint8_t> JoinSubBlocks(std::span<const std::uint8_t> subBlocks) {
  std::vector<std::uint8_t> data;
  data.reserve(subBlocks.size());
  std::size_t pos = 0;
  while (pos < subBlocks.size() && subBlocks[pos] != 0) {
    const std::size_t n = std::min<std::size_t>(subBlocks[pos], subBlocks.size() - pos - 1);
    data.insert(data.end(), subBlocks.begin() + std::ptrdiff_t(pos + 1),
                subBlocks.begin() + std::ptrdiff_t(pos + 1 + n));
    pos += n + 1;
  }
  return data;
}

// Reads variable-width codes, least significant bit first.
class CodeReader {
 public:
  explicit CodeReader(const std::vector<std::uint8_t>& data) : data_(data) {}

  // The next code of `width` bits, or -1 at the end of the data.
  int Next(int width) {
    while (bits_ < width) {
      if (pos_ >= data_.size()) return -1;
      buffer_ |= std::uint64_t{data_[pos_++]} << bits_;
      bits_ += 8;
    }
    const int code = static_cast<int>(buffer_ & ((1u << width) - 1));
    buffer_ >>= width;
    bits_ -= width;
    return code;
  }

 private:
  const std::vector<std::uint8_t>& data_;
  std::size_t pos_ = 0;
  std::uint64_t buffer_ = 0;
  int bits_ = 0;
};

// The rows of an interlaced image in the order they are stored: every 8th from 0, every 8th from
// 4, every 4th from 2, every 2nd from 1.
std::vector<int> InterlacedRowOrder(int height) {
  std::vector<int> rows;
  rows.reserve(height);
  for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
    for (int y = first; y < height; y += step) rows.push_back(y);
  }
  return rows;
}

// Every string of the table appeared in the output already: a code is kept as the place and
// length of its string there, and its output is a copy from that place.
bool DecodeStream(std::span<const std::uint8_t> subBlocks, int minCodeSize, std::span<std::uint8_t> pixels) {
  const std::vector<std::uint8_t> data = JoinSubBlocks(subBlocks);
  CodeReader codes(data);
  std::array<std::uint32_t, kMaxCodes> start{};
  std::array<std::uint32_t, kMaxCodes> length{};
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  int next = clear + 2;
  int width = minCodeSize + 1;
  int previous = -1;
  std::uint32_t previousAt = 0;  // where the previous code's string was written
  std::uint8_t* out = pixels.data();
  const std::uint32_t total = static_cast<std::uint32_t>(pixels.size());
  std::uint32_t written = 0;
  // What the data does not reach is index 0.
  const auto finish = [&](bool ok) {
    std::fill(out + written, out + total, 0);
    return ok;
  };
  while (written < total) {
    const int code = codes.Next(width);
    if (code < 0 || code == end) return finish(true);
    if (code == clear) {
      next = clear + 2;
      width = minCodeSize + 1;
      previous = -1;
      continue;
    }
    const std::uint32_t room = total - written;
    const std::uint32_t previousLength = previous < clear ? 1 : length[previous];
    std::uint32_t n;
    if (code < clear) {
      n = 1;
      out[written] = static_cast<std::uint8_t>(code);
    } else if (previous < 0 || code > next) {
      return finish(false);
    } else if (code == next) {
      // The code being defined: the previous string followed by its own first byte.
      n = std::min(previousLength + 1, room);
      std::memcpy(out + written, out + previousAt, std::min(previousLength, n));
      if (n > previousLength) out[written + previousLength] = out[previousAt];
    } else {
      n = std::min(length[code], room);
      // Most strings are short: one fixed 16-byte move, when it stays inside the buffer, beats a
      // call; what it writes past the string is overwritten by the strings that follow.
      if (n <= 16 && room >= 16) {
        std::memmove(out + written, out + start[code], 16);
      } else {
        std::memcpy(out + written, out + start[code], n);
      }
    }
    if (previous >= 0 && next < kMaxCodes) {
      start[next] = previousAt;
      length[next] = previousLength + 1;
      if (++next == (1 << width) && width < 12) ++width;
    }
    previous = code;
    previousAt = written;
    written += n;
  }
  return finish(true);
}

}  // namespace

bool DecodeLzw(std::span<const std::uint8_t> subBlocks, int minCodeSize, int width, int height,
               bool interlaced, std::span<std::uint8_t> out) {
  if (minCodeSize < 1 || minCodeSize > 11) {
    std::fill(out.begin(), out.end(), 0);
    return false;
  }
  if (!interlaced) return DecodeStream(subBlocks, minCodeSize, out);
  std::vector<std::uint8_t> stored(out.size());
  const bool ok = DecodeStream(subBlocks, minCodeSize, stored);
  // A frame without pixels has no rows to move (and an empty buffer's data may be null).
  if (stored.empty()) return ok;
  const std::vector<int> order = InterlacedRowOrder(height);
  for (int i = 0; i < height; ++i) {
    std::memcpy(out.data() + std::size_t(order[i]) * width, stored.data() + std::size_t(i) * width, width);
  }
  return ok;
}

}  // namespace gif
