#include "controls/gif/lzw_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace gif {

namespace {

constexpr int kMaxCodes = 4096;

// Reads variable-width codes, least significant bit first, across the sub-block chain.
class CodeReader {
 public:
  explicit CodeReader(std::span<const std::uint8_t> subBlocks) : in_(subBlocks) {}

  // The next code of `width` bits, or -1 at the end of the data.
  int Next(int width) {
    while (bits_ < width) {
      if (left_ == 0) {
        if (pos_ >= in_.size() || in_[pos_] == 0) return -1;
        left_ = in_[pos_++];
      }
      if (pos_ >= in_.size()) return -1;
      buffer_ |= std::uint32_t{in_[pos_++]} << bits_;
      bits_ += 8;
      --left_;
    }
    const int code = static_cast<int>(buffer_ & ((1u << width) - 1));
    buffer_ >>= width;
    bits_ -= width;
    return code;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  int left_ = 0;  // bytes left in the current sub-block
  std::uint32_t buffer_ = 0;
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

class Dictionary {
 public:
  explicit Dictionary(int minCodeSize) : clear_(1 << minCodeSize) {
    for (int i = 0; i < clear_; ++i) {
      suffix_[i] = static_cast<std::uint8_t>(i);
      first_[i] = static_cast<std::uint8_t>(i);
      length_[i] = 1;
    }
  }

  int clear() const { return clear_; }
  int next() const { return next_; }
  int length(int code) const { return length_[code]; }
  std::uint8_t first(int code) const { return first_[code]; }
  bool Full() const { return next_ >= kMaxCodes; }

  void Reset() { next_ = clear_ + 2; }
  void Add(int prefix, std::uint8_t last) {
    prefix_[next_] = static_cast<std::uint16_t>(prefix);
    suffix_[next_] = last;
    first_[next_] = first_[prefix];
    length_[next_] = static_cast<std::uint16_t>(length_[prefix] + 1);
    ++next_;
  }
  // Writes the string of code backwards from its end; only the first `room` bytes are written.
  void Write(int code, std::uint8_t* at, int room) const {
    for (int i = length_[code] - 1; i >= 0; --i) {
      if (i < room) at[i] = suffix_[code];
      code = prefix_[code];
    }
  }

 private:
  int clear_;
  int next_ = 0;
  std::array<std::uint16_t, kMaxCodes> prefix_{};
  std::array<std::uint8_t, kMaxCodes> suffix_{};
  std::array<std::uint8_t, kMaxCodes> first_{};
  std::array<std::uint16_t, kMaxCodes> length_{};
};

// Decodes into `pixels` in stream order; returns false on a malformed code.
bool DecodeStream(std::span<const std::uint8_t> subBlocks, int minCodeSize, std::span<std::uint8_t> pixels) {
  Dictionary dict(minCodeSize);
  dict.Reset();
  CodeReader codes(subBlocks);
  const int clear = dict.clear();
  const int end = clear + 1;
  int width = minCodeSize + 1;
  int previous = -1;
  const int total = static_cast<int>(pixels.size());
  int written = 0;
  while (written < total) {
    const int code = codes.Next(width);
    if (code < 0 || code == end) return true;
    if (code == clear) {
      dict.Reset();
      width = minCodeSize + 1;
      previous = -1;
      continue;
    }
    if (previous < 0) {
      if (code > clear) return false;
    } else if (code <= dict.next() && !dict.Full()) {
      // The code just being defined (code == next) is the previous string plus its own first byte.
      const std::uint8_t first = code == dict.next() ? dict.first(previous) : dict.first(code);
      dict.Add(previous, first);
      if (dict.next() == (1 << width) && width < 12) ++width;
    } else if (code >= dict.next()) {
      return false;
    }
    dict.Write(code, pixels.data() + written, total - written);
    written += std::min(dict.length(code), total - written);
    previous = code;
  }
  return true;
}

}  // namespace

bool DecodeLzw(std::span<const std::uint8_t> subBlocks, int minCodeSize, int width, int height,
               bool interlaced, std::span<std::uint8_t> out) {
  if (minCodeSize < 1 || minCodeSize > 11 || width <= 0 || height <= 0) return false;
  std::fill(out.begin(), out.end(), 0);
  if (!interlaced) return DecodeStream(subBlocks, minCodeSize, out);
  std::vector<std::uint8_t> stored(out.size());
  const bool ok = DecodeStream(subBlocks, minCodeSize, stored);
  const std::vector<int> order = InterlacedRowOrder(height);
  for (int i = 0; i < height; ++i) {
    std::memcpy(out.data() + std::size_t(order[i]) * width, stored.data() + std::size_t(i) * width, width);
  }
  return ok;
}

}  // namespace gif
