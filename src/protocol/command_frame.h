#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/command_codes.h"

namespace protocol {

inline constexpr std::size_t kFrameSize = 272;
// The byte that holds a frame's command; byte 2 is not examined.
inline constexpr std::size_t kCommandCodeAt = 3;

using SessionToken = std::array<std::uint8_t, 2>;

// How a text that fills its field treats a double-byte character whose lead byte is the field's last
// byte: keep the lone lead byte, or take the byte just after the field as its trail (as some senders do).
enum class CutCharacter { KeepLead, TakeTrailAfterField };

// One 272-byte command frame, all zero when new. Every field is read and written through the accessors
// below, each with its byte order in its name (be: most significant byte first, le: least first).
//
// Bounds rule: a field that does not lie wholly inside the 272 bytes is refused. A reader then gives 0 or
// an empty result, a writer changes nothing. Offsets and counts often come from the server, so a refusal
// is an ordinary outcome, never an assertion.
class CommandFrame {
 public:
  CommandFrame() = default;
  explicit CommandFrame(std::span<const std::uint8_t, kFrameSize> bytes);

  std::span<const std::uint8_t, kFrameSize> data() const { return bytes_; }
  bool operator==(const CommandFrame&) const = default;

  std::uint8_t u8(std::size_t offset) const;
  std::uint16_t u16be(std::size_t offset) const;
  std::int16_t i16be(std::size_t offset) const;
  std::uint32_t u32be(std::size_t offset) const;
  std::uint32_t u32le(std::size_t offset) const;
  std::int32_t i32le(std::size_t offset) const;
  std::uint64_t u64le(std::size_t offset) const;

  void setU8(std::size_t offset, std::uint8_t value);
  void setU16be(std::size_t offset, std::uint16_t value);
  void setI16be(std::size_t offset, std::int16_t value);  // two's complement: -1 is FF FF
  void setU32be(std::size_t offset, std::uint32_t value);
  void setU32le(std::size_t offset, std::uint32_t value);
  void setU64le(std::size_t offset, std::uint64_t value);

  // `count` card values of four bytes each, least significant byte first.
  std::vector<std::uint32_t> cardValues(std::size_t offset, std::size_t count) const;
  void setCardValues(std::size_t offset, std::span<const std::uint32_t> values);

  // A GBK text of the field [offset, offset + length): its bytes up to the first zero byte, or the whole
  // field when it holds none. The bytes stay GBK; decode them only for display.
  std::string gbkText(std::size_t offset, std::size_t length,
                      CutCharacter cut = CutCharacter::KeepLead) const;
  // Writes GBK bytes into the field, cut to fit without splitting a double-byte character, and zeroes the
  // rest of the field. Returns the number of text bytes written.
  std::size_t setGbkText(std::size_t offset, std::size_t length, std::string_view gbk);

  std::span<const std::uint8_t> bytes(std::size_t offset, std::size_t length) const;
  void setBytes(std::size_t offset, std::span<const std::uint8_t> bytes);

  // The shared fields.
  CommandCode commandCode() const { return static_cast<CommandCode>(u8(kCommandCodeAt)); }
  void setCommandCode(CommandCode code) { setU16be(2, static_cast<std::uint16_t>(code)); }
  // The seat bits of byte 6: one bit per seat.
  std::uint8_t seatBits() const { return u8(6) & 31; }
  void setSeatBits(std::uint8_t seatBits) { setU8(6, seatBits); }
  std::uint8_t optcheck() const { return u8(7); }
  void setOptcheck(std::uint8_t value) { setU8(7, value); }
  std::uint32_t chatSubCode() const { return u32be(236); }  // command 19
  // The SessionToken field (bytes 260 and 261).
  SessionToken token() const { return {bytes_[260], bytes_[261]}; }
  void setToken(SessionToken token) { setBytes(260, token); }
  // The SessionNumber field (bytes 268..271): the number a reconnect login returns to resume.
  std::uint32_t resumeNumber() const { return u32le(268); }
  void setResumeNumber(std::uint32_t number) { setU32le(268, number); }

 private:
  std::array<std::uint8_t, kFrameSize> bytes_{};
};

}  // namespace protocol
