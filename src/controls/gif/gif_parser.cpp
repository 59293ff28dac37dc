#include <algorithm>
#include <cctype>
#include <string_view>

#include "controls/gif/gif_stream.h"

namespace gif {

namespace {

// A read past the end of the stream: it ends the walk, keeping the frames accepted so far.
struct EndOfData {};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  int position() const { return pos_; }
  void Seek(int pos) { pos_ = pos; }

  std::uint8_t Byte() {
    if (pos_ < 0 || pos_ >= Size()) throw EndOfData{};
    return bytes_[pos_++];
  }
  int Word() {
    const int low = Byte();
    return low | Byte() << 8;
  }
  std::span<const std::uint8_t> Bytes(int n) {
    if (pos_ < 0 || n > Size() - pos_) throw EndOfData{};
    const auto taken = bytes_.subspan(pos_, n);
    pos_ += n;
    return taken;
  }
  // A table that would reach the stream's last byte counts as cut short.
  Palette ColorTable(int sizeBits) {
    Palette p;
    p.count = 1 << sizeBits;
    if (pos_ + 3 * p.count >= Size()) throw EndOfData{};
    for (int i = 0; i < p.count; ++i) {
      p.colors[i] =
          std::uint32_t{bytes_[pos_]} << 16 | std::uint32_t{bytes_[pos_ + 1]} << 8 | bytes_[pos_ + 2];
      pos_ += 3;
    }
    return p;
  }
  // Skips a chain of data sub-blocks and its terminator; a chain cut short stops at the end.
  void SkipSubBlocks() {
    while (pos_ < Size() && bytes_[pos_] != 0) pos_ += bytes_[pos_] + 1;
    pos_ = std::min(pos_ + 1, Size() + 1);
  }

 private:
  int Size() const { return static_cast<int>(bytes_.size()); }

  std::span<const std::uint8_t> bytes_;
  int pos_ = 0;
};

bool EqualsIgnoringCase(std::span<const std::uint8_t> bytes, std::string_view text) {
  return bytes.size() == text.size() &&
         std::equal(bytes.begin(), bytes.end(), text.begin(), [](auto b, char c) {
           return std::tolower(b) == std::tolower(static_cast<unsigned char>(c));
         });
}

class Walk {
 public:
  explicit Walk(std::span<const std::uint8_t> bytes) : in_(bytes), size_(static_cast<int>(bytes.size())) {}

  ParsedGif Run() {
    try {
      in_.Seek(10);
      const std::uint8_t packed = in_.Byte();
      in_.Seek(13);
      out_.palettes.emplace_back();
      if (packed & 0x80) {
        out_.palettes[0] = in_.ColorTable((packed & 7) + 1);
        hasGlobalTable_ = true;
      }
      while (Block()) {
      }
    } catch (const EndOfData&) {
    } catch (const NoColourTable&) {
      return {};
    }
    if (out_.frames.empty()) return {};
    return std::move(out_);
  }

 private:
  struct NoColourTable {};

  // Reads one block; false at the trailer or an unknown byte.
  bool Block() {
    switch (in_.Byte()) {
      case 0x00:  // stray zero bytes between blocks
        return true;
      case 0x21:
        Extension();
        return true;
      case 0x2C:
        Image();
        return true;
      default:
        return false;
    }
  }

  void Extension() {
    const int start = in_.position() - 1;
    switch (in_.Byte()) {
      case 0xFF:
        Application();
        break;
      case 0xF9:
        GraphicControl(start);
        break;
      default:
        break;
    }
    in_.SkipSubBlocks();
  }

  void Application() {
    const int size = in_.Byte();
    if (size == 0) throw EndOfData{};
    if (!EqualsIgnoringCase(in_.Bytes(size), "NETSCAPE2.0")) return;
    if (in_.Byte() == 3) {
      in_.Byte();  // sub-block identifier
      out_.loops = in_.Word();
    } else {
      in_.Seek(in_.position() - 1);
    }
  }

  // Each extension replaces what an earlier one before the same image said.
  void GraphicControl(int start) {
    current_ = {};
    current_.start = start;
    hasControl_ = true;
    in_.Byte();  // block size
    const std::uint8_t packed = in_.Byte();
    current_.disposal = (packed >> 2) & 3;
    if (current_.disposal == 3 && out_.frames.empty()) current_.disposal = 0;
    current_.delay = in_.Word() * 10;
    current_.transparent = packed & 1;
    if (current_.transparent) current_.transparentIndex = in_.Byte();
    in_.Seek(start + 7);
  }

  void Image() {
    GifBlockSpan span{in_.position() - 1, 0};
    GifFrameInfo frame = current_;
    if (!hasControl_) frame.start = span.start;
    current_ = {};
    hasControl_ = false;
    frame.left = in_.Word();
    frame.top = in_.Word();
    frame.width = in_.Word();
    frame.height = in_.Word();
    const std::uint8_t packed = in_.Byte();
    if (packed & 0x80) {
      out_.palettes.push_back(in_.ColorTable((packed & 7) + 1));
      frame.paletteSlot = static_cast<int>(out_.palettes.size()) - 1;
    } else if (!hasGlobalTable_) {
      throw NoColourTable{};
    }
    in_.Byte();  // LZW minimum code size
    in_.SkipSubBlocks();
    // Data that runs to the end of the stream is kept, cut at the end.
    span.length = std::min(in_.position(), size_) - span.start;
    if (span.length < 3) return;
    if (static_cast<int>(out_.frames.size()) == kMaxFrames) throw EndOfData{};
    out_.frames.push_back(frame);
    out_.spans.push_back(span);
    out_.canvasWidth = std::max(out_.canvasWidth, frame.left + frame.width);
    out_.canvasHeight = std::max(out_.canvasHeight, frame.top + frame.height);
  }

  Reader in_;
  int size_;
  ParsedGif out_;
  GifFrameInfo current_;
  bool hasControl_ = false;
  bool hasGlobalTable_ = false;
};

}  // namespace

bool HasGifSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 6 &&
         (EqualsIgnoringCase(bytes.first(6), "gif89a") || EqualsIgnoringCase(bytes.first(6), "gif87a"));
}

ParsedGif ParseGifBlocks(std::span<const std::uint8_t> bytes) {
  if (!HasGifSignature(bytes)) return {};
  return Walk(bytes).Run();
}

}  // namespace gif
