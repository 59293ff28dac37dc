/*
 * Gives typed access to a fixed-size byte array: numbers in either byte order, card lists, GBK
 * text and raw bytes. The number accessors rest on two templates whose arguments fix width and
 * byte order. A field is checked against the end of the frame before it is touched: one that does
 * not fit reads as 0 or empty, and a write to it changes nothing. Callers get no other sign of a
 * wrong offset.
 */
#include "protocol/command_frame.h"

#include <algorithm>

#include "protocol/gbk_bytes.h"

namespace protocol {
namespace {

enum class Order { BigEndian, LittleEndian };

// Subtracting instead of adding offset and length keeps a huge length from wrapping round. The
// first test must stand first, as it keeps the difference from going below 0. A length of 0 at the
// very end still fits.
constexpr bool Fits(std::size_t offset, std::size_t length) {
  return offset <= kFrameSize && length <= kFrameSize - offset;
}

template <std::size_t N, Order order>
std::uint64_t ReadNumber(const std::array<std::uint8_t, kFrameSize>& bytes, std::size_t offset) {
  if (!Fits(offset, N)) return 0;
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < N; ++i) {
    // Bytes are taken from the most significant down, so each shift makes room for the next. The
    // bytes 1, 2 give 258 in big-endian order and 513 in little-endian order.
    const std::size_t at = order == Order::BigEndian ? offset + i : offset + N - 1 - i;
    value = value << 8 | bytes[at];
  }
  return value;
}

template <std::size_t N, Order order>
void WriteNumber(std::array<std::uint8_t, kFrameSize>& bytes, std::size_t offset, std::uint64_t value) {
  if (!Fits(offset, N)) return;
  for (std::size_t i = 0; i < N; ++i) {
    // The least significant byte is written first, so big-endian order fills the field from its
    // end. For 258 in two bytes, 2 goes to offset + 1 and then 1 to offset.
    const std::size_t at = order == Order::BigEndian ? offset + N - 1 - i : offset + i;
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    value >>= 8;
  }
}

// True when the last byte is a lead byte whose trail is missing.
bool EndsOnLoneLead(std::string_view text) {
  // A last byte in the lead range can also be the trail of the character before it. Cutting one
  // byte off would then split that character and FitLength would return less; an unchanged length
  // shows that the byte stands alone.
  return !text.empty() && gbk::IsLeadByte(static_cast<unsigned char>(text.back())) &&
         gbk::FitLength(text, text.size() - 1) == text.size() - 1;
}

}  // namespace

// The span's fixed extent guarantees exactly kFrameSize bytes, so the copy needs no length check.
CommandFrame::CommandFrame(std::span<const std::uint8_t, kFrameSize> bytes) {
  std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

std::uint8_t CommandFrame::u8(std::size_t offset) const {
  return static_cast<std::uint8_t>(ReadNumber<1, Order::BigEndian>(bytes_, offset));
}
std::uint16_t CommandFrame::u16be(std::size_t offset) const {
  return static_cast<std::uint16_t>(ReadNumber<2, Order::BigEndian>(bytes_, offset));
}
std::int16_t CommandFrame::i16be(std::size_t offset) const {
  // The cast keeps the bits and reads them as two's complement: 0xFF, 0xFF gives -1.
  return static_cast<std::int16_t>(u16be(offset));
}
std::uint32_t CommandFrame::u32be(std::size_t offset) const {
  return static_cast<std::uint32_t>(ReadNumber<4, Order::BigEndian>(bytes_, offset));
}
std::uint32_t CommandFrame::u32le(std::size_t offset) const {
  return static_cast<std::uint32_t>(ReadNumber<4, Order::LittleEndian>(bytes_, offset));
}
std::int32_t CommandFrame::i32le(std::size_t offset) const {
  return static_cast<std::int32_t>(u32le(offset));
}
std::uint64_t CommandFrame::u64le(std::size_t offset) const {
  return ReadNumber<8, Order::LittleEndian>(bytes_, offset);
}

void CommandFrame::setU8(std::size_t offset, std::uint8_t value) {
  WriteNumber<1, Order::BigEndian>(bytes_, offset, value);
}
void CommandFrame::setU16be(std::size_t offset, std::uint16_t value) {
  WriteNumber<2, Order::BigEndian>(bytes_, offset, value);
}
void CommandFrame::setI16be(std::size_t offset, std::int16_t value) {
  setU16be(offset, static_cast<std::uint16_t>(value));
}
void CommandFrame::setU32be(std::size_t offset, std::uint32_t value) {
  WriteNumber<4, Order::BigEndian>(bytes_, offset, value);
}
void CommandFrame::setU32le(std::size_t offset, std::uint32_t value) {
  WriteNumber<4, Order::LittleEndian>(bytes_, offset, value);
}
void CommandFrame::setU64le(std::size_t offset, std::uint64_t value) {
  WriteNumber<8, Order::LittleEndian>(bytes_, offset, value);
}

std::vector<std::uint32_t> CommandFrame::cardValues(std::size_t offset, std::size_t count) const {
  // Dividing the room left avoids the overflow that 4 * count could have. One value too many makes
  // the whole result empty, not a shortened list.
  if (offset > kFrameSize || count > (kFrameSize - offset) / 4) return {};
  std::vector<std::uint32_t> values(count);
  for (std::size_t i = 0; i < count; ++i) values[i] = u32le(offset + 4 * i);
  return values;
}

void CommandFrame::setCardValues(std::size_t offset, std::span<const std::uint32_t> values) {
  // All or nothing: a list that does not fit completely is not written at all.
  if (offset > kFrameSize || values.size() > (kFrameSize - offset) / 4) return;
  for (std::size_t i = 0; i < values.size(); ++i) setU32le(offset + 4 * i, values[i]);
}

std::string CommandFrame::gbkText(std::size_t offset, std::size_t length, CutCharacter cut) const {
  if (!Fits(offset, length)) return {};
  const auto field = std::span(bytes_).subspan(offset, length);
  // The text stops at the first zero; a field without one is taken in full.
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  std::string text(end - field.begin(), '\0');
  std::copy(field.begin(), end, text.begin());
  const std::size_t after = offset + length;
  // One byte beyond the field is added only if no zero ended the text, its last byte is a lead
  // without a trail, and the next byte exists and is not 0. A field of 200 bytes at 16 can thus
  // return 201 bytes, the last from 216.
  if (cut == CutCharacter::TakeTrailAfterField && end == field.end() && EndsOnLoneLead(text) &&
      after < kFrameSize && bytes_[after] != 0) {
    text.push_back(static_cast<char>(bytes_[after]));
  }
  return text;
}

std::size_t CommandFrame::setGbkText(std::size_t offset, std::size_t length, std::string_view gbk) {
  if (!Fits(offset, length)) return 0;
  // Can be less than the room available, so that no character is cut in half: two double-byte
  // characters in a 3-byte field give 2.
  const std::size_t written = gbk::FitLength(gbk, length);
  const auto field = std::span(bytes_).subspan(offset, length);
  std::copy_n(gbk.begin(), written, field.begin());
  // The rest is cleared so that nothing of an earlier, longer text remains. A text that fills the
  // field gets no closing zero, and readers must rely on the field's length.
  std::fill(field.begin() + written, field.end(), std::uint8_t{0});
  return written;
}

std::span<const std::uint8_t> CommandFrame::bytes(std::size_t offset, std::size_t length) const {
  if (!Fits(offset, length)) return {};
  // This is a view into the frame, not a copy: it shows later writes and must not outlive the
  // frame.
  return std::span(bytes_).subspan(offset, length);
}

void CommandFrame::setBytes(std::size_t offset, std::span<const std::uint8_t> bytes) {
  if (!Fits(offset, bytes.size())) return;
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + offset);
}

}  // namespace protocol
