/*
 * Writes one frame as a complete GIF, from header and 256-colour table to LZW data.
 * EncodeLzwSubBlocks walks the pixels row after row, looks up each growing string in StringTable
 * and hands codes to CodeWriter, which packs them into length-prefixed blocks. Code width and
 * table resets must keep step with a decoder, or the data becomes unreadable.
 */
#include "controls/gif/frame_encoder.h"

#include <array>

namespace gif {

namespace {

// Larger than the number of strings held between clears, at most 3839 (codes 258 to 4096), so
// probing finds a free slot; being prime lets any step reach every slot.
constexpr int kHashSize = 5003;
constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kMaxCode = 4096;

// Packs codes least significant bit first into sub-blocks of at most 254 data bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Put(int code, int width) {
    // At most 7 bits are left over from before, so a 12-bit code fits in 32. Put(256, 9) emits
    // 0x00 and keeps a 1 bit; Put(65, 9) then emits 0x83.
    buffer_ |= std::uint32_t(code) << bits_;
    bits_ += width;
    while (bits_ >= 8) {
      block_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      bits_ -= 8;
      if (block_.size() == 254) FlushBlock();
    }
  }

  void Finish() {
    if (bits_ > 0) block_.push_back(static_cast<std::uint8_t>(buffer_));
    bits_ = 0;
    FlushBlock();
    out_.push_back(0x00);
  }

 private:
  void FlushBlock() {
    if (block_.empty()) return;
    out_.push_back(static_cast<std::uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }

  std::vector<std::uint8_t>& out_;
  std::vector<std::uint8_t> block_;
  std::uint32_t buffer_ = 0;
  int bits_ = 0;
};

// The string table as an open-addressing hash of (pixel, prefix) keys, probed by double hashing.
class StringTable {
 public:
  void Clear() { keys_.fill(-1); }

  // The code stored for key, or -1; `slot` is where the key would go.
  int Find(int key, int pixel, int prefix, int& slot) const {
    int i = (pixel << 4) ^ prefix;
    if (i >= kHashSize) i = 0;
    if (keys_[i] == key) return codes_[i];
    if (keys_[i] >= 0) {
      // From slot 4000 the step is 1003: 2997, 1994, 991, then -12 wraps to 4991.
      const int displacement = i == 0 ? 1 : kHashSize - i;
      do {
        i -= displacement;
        if (i < 0) i += kHashSize;
        if (keys_[i] == key) return codes_[i];
      } while (keys_[i] > 0);
    }
    slot = i;
    return -1;
  }

  void Store(int slot, int key, int code) {
    keys_[slot] = key;
    codes_[slot] = code;
  }

 private:
  std::array<int, kHashSize> keys_{};
  std::array<int, kHashSize> codes_{};
};

void PutWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> EncodeLzwSubBlocks(const FrameArea& area) {
  std::vector<std::uint8_t> out;
  CodeWriter writer(out);
  StringTable table;
  // Needed before the first Find: keys_ starts as zeros, while a free slot is marked -1.
  table.Clear();
  int width = 9;
  int nextCode = kClearCode + 2;
  writer.Put(kClearCode, width);
  if (area.width > 0 && area.height > 0) {
    int prefix = area.Row(0)[0];
    for (int y = 0; y < area.height; ++y) {
      const std::uint8_t* row = area.Row(y);
      for (int x = y == 0 ? 1 : 0; x < area.width; ++x) {
        const int pixel = row[x];
        // prefix stays below 4096, so pixel and prefix never share bits. For pixels 7, 7, 7 the
        // second stores key 28679 as code 258, the third finds it, and the output is 7, 258.
        const int key = (pixel << 12) + prefix;
        int slot = 0;
        if (const int code = table.Find(key, pixel, prefix, slot); code >= 0) {
          prefix = code;
          continue;
        }
        writer.Put(prefix, width);
        prefix = pixel;
        table.Store(slot, key, nextCode);
        // A new width applies from the code after the one that filled the current width.
        if (nextCode > (1 << width) - 1) {
          if (nextCode == kMaxCode) {
            writer.Put(kClearCode, width);
            table.Clear();
            width = 9;
            // The increment below makes this 258, the first code free for a string.
            nextCode = kClearCode + 1;
          } else {
            ++width;
          }
        }
        ++nextCode;
      }
    }
    writer.Put(prefix, width);
  }
  writer.Put(kEndCode, width);
  writer.Finish();
  return out;
}

std::vector<std::uint8_t> EncodeFrameAsGif(const FrameArea& area, const Palette& palette, bool transparent,
                                           std::uint8_t transparentIndex) {
  std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
  PutWord(out, area.width);
  PutWord(out, area.height);
  // 0x87 announces a global table of 256 colours, so the loop below pads a shorter palette with
  // black.
  out.insert(out.end(), {0x87, 0x00, 0x00});
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t c = i < palette.count ? palette.colors[i] : 0;
    out.insert(out.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                           static_cast<std::uint8_t>(c)});
  }
  if (transparent) out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, transparentIndex, 0x00});
  out.push_back(0x2C);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, area.width);
  PutWord(out, area.height);
  out.push_back(0x00);
  // The minimum code size for 8-bit pixels, which makes codes start at 9 bits with 256 as the
  // clear code.
  out.push_back(8);
  const std::vector<std::uint8_t> data = EncodeLzwSubBlocks(area);
  out.insert(out.end(), data.begin(), data.end());
  out.push_back(0x3B);
  return out;
}

}  // namespace gif
