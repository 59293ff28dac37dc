/*
 * Checks the accessors of the 272-byte frame: integers in both byte orders, card values, GBK texts
 * and raw bytes, each addressed by offset. Most tests walk a table of cases; reads start from
 * bytes laid with setBytes, and integer writes are compared with a whole expected frame, so a byte
 * in the wrong place fails too. PatternFrame replaces the zeroed frame where zeros could hide a
 * missing write or pass for a refused read. Fields that do not fit in the frame read as zero or
 * empty, and writing them changes nothing.
 */
#include "protocol/command_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/text/gbk_codec.h"

namespace protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the range into a vector, which compares by content. A range outside the frame gives an
// empty result, because bytes() refuses it.
Bytes Field(const CommandFrame& frame, std::size_t offset, std::size_t length) {
  const auto span = frame.bytes(offset, length);
  return Bytes(span.begin(), span.end());
}

// Zeros inside a std::string argument are kept, since the view carries its length; a plain literal
// would end at its first zero.
Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// A frame whose every byte differs from its neighbours, so a stray write or read shows.
CommandFrame PatternFrame() {
  Bytes bytes(kFrameSize);
  // Neighbours differ by 7 modulo 256, and a value returns only after 256 bytes. Byte 0 is 1 and
  // byte 271 is 1898 mod 256 = 106.
  for (std::size_t i = 0; i < kFrameSize; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  CommandFrame frame;
  frame.setBytes(0, bytes);
  return frame;
}

TEST(CommandFrame, ReadsEachFieldInItsByteOrder) {
  struct Case {
    const char* name;
    std::size_t offset;
    Bytes bytes;
    std::function<std::int64_t(const CommandFrame&)> read;
    // 64 signed bits hold both -1 and 0xFFFF unchanged, so signed and unsigned reads of the same
    // bytes can be told apart.
    std::int64_t want;
  };
  // The values are chosen so that the wrong order or width gives another number. 01 00 00 00 is 1
  // least significant first but 16777216 the other way round. Bytes 01 14 at offset 2 would be 276
  // as a 16-bit number, yet the command is 20 because byte 2 is ignored. 0xE4 is 228, and its low
  // five bits leave 4.
  const Case kCases[] = {
      {"session number 01 00 00 00 is 1", 268, {1, 0, 0, 0}, [](auto& f) { return f.resumeNumber(); }, 1},
      {"chat sub-code 00 00 01 04 is 260", 236, {0, 0, 1, 4}, [](auto& f) { return f.chatSubCode(); }, 260},
      {"chat sub-code 00 00 01 10 is 272",
       236,
       {0, 0, 1, 0x10},
       [](auto& f) { return f.chatSubCode(); },
       272},
      {"chat sub-code 01 00 01 10 is no plug-in code",
       236,
       {1, 0, 1, 0x10},
       [](auto& f) { return f.chatSubCode(); },
       0x01000110},
      {"command field FF FF is -1", 8, {0xFF, 0xFF}, [](auto& f) { return f.i16be(8); }, -1},
      {"command field 01 2C is 300", 10, {0x01, 0x2C}, [](auto& f) { return f.i16be(10); }, 300},
      {"unsigned 16-bit FF FF", 8, {0xFF, 0xFF}, [](auto& f) { return f.u16be(8); }, 0xFFFF},
      {"room base big-endian", 8, {0, 1, 0, 2}, [](auto& f) { return f.u32be(8); }, 0x00010002},
      {"little-endian count", 152, {0x2C, 0x01, 0, 0}, [](auto& f) { return f.u32le(152); }, 300},
      {"little-endian FF FF FF FF as signed",
       152,
       {0xFF, 0xFF, 0xFF, 0xFF},
       [](auto& f) { return f.i32le(152); },
       -1},
      {"64-bit 01 00 .. is 1", 80, {1, 0, 0, 0, 0, 0, 0, 0}, [](auto& f) { return f.u64le(80); }, 1},
      {"64-bit 00 01 00 .. is 256", 88, {0, 1, 0, 0, 0, 0, 0, 0}, [](auto& f) { return f.u64le(88); }, 256},
      {"64-bit top byte",
       96,
       {0, 0, 0, 0, 0, 0, 0, 0x01},
       [](auto& f) { return f.u64le(96); },
       std::int64_t{1} << 56},
      {"command from byte 3 alone",
       2,
       {0x01, 20},
       [](auto& f) { return static_cast<std::int64_t>(f.commandCode()); },
       20},
      {"seat bit masked with 31", 6, {0xE4}, [](auto& f) { return f.seatBits(); }, 4},
      {"optcheck is byte 7", 7, {0x9A}, [](auto& f) { return f.optcheck(); }, 0x9A},
      {"last byte of the frame", 271, {0x5A}, [](auto& f) { return f.u8(271); }, 0x5A},
  };
  for (const Case& c : kCases) {
    CommandFrame frame;
    frame.setBytes(c.offset, c.bytes);
    EXPECT_EQ(c.read(frame), c.want) << c.name;
  }
}

TEST(CommandFrame, WritesEachFieldInItsByteOrderAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(CommandFrame&)> write;
    std::size_t offset;
    Bytes want;
  };
  // Byte order belongs to the field, not to the frame: 300 goes out as 01 2C in a big-endian
  // command field, while the resume number 0x01020304 goes out as 04 03 02 01. Negative numbers
  // travel in two's complement, so -32768 is 80 00.
  const Case kCases[] = {
      {"-1 travels as FF FF", [](auto& f) { f.setI16be(8, -1); }, 8, {0xFF, 0xFF}},
      {"300 travels as 01 2C", [](auto& f) { f.setI16be(10, 300); }, 10, {0x01, 0x2C}},
      {"-32768 travels as 80 00", [](auto& f) { f.setI16be(14, -32768); }, 14, {0x80, 0x00}},
      {"command in bytes 2..3", [](auto& f) { f.setCommandCode(CommandCode::Chat); }, 2, {0, 19}},
      {"session number least significant first",
       [](auto& f) { f.setResumeNumber(0x01020304); },
       268,
       {4, 3, 2, 1}},
      {"called card most significant first",
       [](auto& f) { f.setU32be(20, 0x41000F08); },
       20,
       {0x41, 0x00, 0x0F, 0x08}},
      {"goods count least significant first",
       [](auto& f) { f.setU32le(21, 0x0A0B0C0D); },
       21,
       {0x0D, 0x0C, 0x0B, 0x0A}},
      {"64-bit gold least significant first",
       [](auto& f) { f.setU64le(17, 0x0102030405060708); },
       17,
       {8, 7, 6, 5, 4, 3, 2, 1}},
      {"session token at 260",
       [](auto& f) {
         // The two token bytes go out in the order given, without a swap.
         f.setToken({0xAB, 0xCD});
       },
       260,
       {0xAB, 0xCD}},
      {"seat bit", [](auto& f) { f.setSeatBits(16); }, 6, {16}},
      {"optcheck", [](auto& f) { f.setOptcheck(0x77); }, 7, {0x77}},
      {"last byte", [](auto& f) { f.setU8(271, 0x42); }, 271, {0x42}},
  };
  for (const Case& c : kCases) {
    CommandFrame frame;
    c.write(frame);
    // Only the wanted bytes are laid into a zeroed frame, so equality also fails on a value
    // written outside the field.
    CommandFrame expected;
    expected.setBytes(c.offset, c.want);
    EXPECT_EQ(frame, expected) << c.name;
  }
}

TEST(CommandFrame, CopiesWholeFramesInAndOut) {
  const CommandFrame original = PatternFrame();
  const CommandFrame copy(original.data());
  EXPECT_EQ(copy, original);
  EXPECT_EQ(copy.u8(0), 1);
  // Checking the last byte as well as the first shows that the constructor takes all 272 bytes.
  EXPECT_EQ(copy.u8(271), static_cast<std::uint8_t>(271 * 7 + 1));
}

// A reconnect must return the number and the token byte for byte. The number passes through an
// integer, so its reader and writer have to use the same order; 01 00 00 00 becomes 1 and then 01
// 00 00 00 again.
TEST(CommandFrame, SessionNumberAndTokenGoBackAsTheyCame) {
  const Bytes kNumber = {0x01, 0x00, 0x00, 0x00};
  CommandFrame received = PatternFrame();
  received.setBytes(268, kNumber);
  EXPECT_EQ(received.resumeNumber(), 1u);

  // This frame starts zeroed, so the compared bytes can come only from the two setters.
  CommandFrame reconnect;
  reconnect.setResumeNumber(received.resumeNumber());
  reconnect.setToken(received.token());
  EXPECT_EQ(Field(reconnect, 268, 4), kNumber);
  EXPECT_EQ(Field(reconnect, 260, 2), Field(received, 260, 2));
}

// Card lists hold 0x41000F08 as 08 0F 00 41, whereas setU32be lays the same value as 41 00 0F 08.
// The two accessors cannot stand in for each other.
TEST(CommandFrame, CardValuesAreLittleEndian) {
  const std::uint32_t kCards[] = {0x41000F08, 0x05001101, 0x7F000304};
  CommandFrame frame;
  frame.setCardValues(20, kCards);
  EXPECT_EQ(Field(frame, 20, 4), (Bytes{0x08, 0x0F, 0x00, 0x41}));
  // The second argument counts cards, not bytes: 3 covers bytes 20 to 31.
  EXPECT_EQ(frame.cardValues(20, 3), std::vector<std::uint32_t>(std::begin(kCards), std::end(kCards)));
  EXPECT_TRUE(frame.cardValues(20, 0).empty());
  EXPECT_EQ(frame.cardValues(268, 1).size(), 1u);  // the last four bytes
}

TEST(CommandFrame, ReadsTextsToZeroOrFieldEnd) {
  struct Case {
    const char* name;
    std::string bytes;  // laid from byte 16
    std::size_t length;
    // Decides what happens when the field's last byte is a lead byte: KeepLead returns it alone,
    // TakeTrailAfterField also reads the byte after the field.
    CutCharacter cut;
    std::string want;
  };
  const std::string kZhong = "\xD6\xD0";
  // Whether the last byte is a lead depends on the characters before it. In D6 D0 with length 2,
  // D0 is the trail of D6, so nothing more is taken; in 'a' D6 with length 2, D6 is a lead and D0
  // follows from outside the field. A zero is never taken as a trail, and a text that already
  // ended at a zero does not go on. Strings with zeros inside need their explicit length, or they
  // would stop there.
  const Case kCases[] = {
      {"ends at the first zero", std::string("ab\0cd", 5), 16, CutCharacter::KeepLead, "ab"},
      {"empty when the field starts with zero", std::string("\0ab", 3), 16, CutCharacter::KeepLead, ""},
      {"fills its field without a zero", "abcdXY", 4, CutCharacter::KeepLead, "abcd"},
      {"double-byte characters kept whole", kZhong + kZhong + "x", 4, CutCharacter::KeepLead,
       kZhong + kZhong},
      {"lead byte on the last byte stays alone", "a" + kZhong, 2, CutCharacter::KeepLead, "a\xD6"},
      {"lead byte on the last byte takes the byte after", "a" + kZhong, 2, CutCharacter::TakeTrailAfterField,
       "a" + kZhong},
      {"a trail byte on the last byte takes nothing more", kZhong + "x", 2, CutCharacter::TakeTrailAfterField,
       kZhong},
      {"a zero after the field adds nothing", std::string("a\xD6\0", 3), 2, CutCharacter::TakeTrailAfterField,
       "a\xD6"},
      {"an empty field takes nothing", "\xD6\xD0", 0, CutCharacter::TakeTrailAfterField, ""},
      {"a text that ends at zero takes nothing more", std::string("\xD6\0\xD0", 3), 3,
       CutCharacter::TakeTrailAfterField, "\xD6"},
  };
  for (const Case& c : kCases) {
    CommandFrame frame;
    frame.setBytes(16, ToBytes(c.bytes));
    EXPECT_EQ(frame.gbkText(16, c.length, c.cut), c.want) << c.name;
  }
}

// The lead byte lies on byte 271 and there is no byte 272, so the result is the same as with
// KeepLead.
TEST(CommandFrame, TextAtTheFrameEndTakesNothingPastIt) {
  CommandFrame frame;
  frame.setBytes(270, ToBytes("a\xD6"));
  EXPECT_EQ(frame.gbkText(270, 2, CutCharacter::TakeTrailAfterField), "a\xD6");
}

TEST(CommandFrame, WritesTextsCutWholeAndZeroPadded) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t length;
    // Counts the text bytes only, not the zero padding: "ab" in a field of 4 gives 2.
    std::size_t written;
    std::string field;
  };
  const std::string kZhong = "\xD6\xD0";
  // The cut falls between characters. 'a' D6 D0 in a field of 2 writes only 'a', returns 1 and
  // pads the second byte with zero, so no lone lead byte is left behind.
  const Case kCases[] = {
      {"short text zero-padded", "ab", 4, 2, std::string("ab\0\0", 4)},
      {"long text cut to the field", "abcdef", 4, 4, "abcd"},
      {"0xD6D0 as D6 then D0", kZhong, 2, 2, kZhong},
      {"a double-byte character that would be split is left out", "a" + kZhong, 2, 1, std::string("a\0", 2)},
      {"double-byte characters that fit exactly", kZhong + kZhong, 4, 4, kZhong + kZhong},
      {"empty text clears the field", "", 3, 0, std::string(3, '\0')},
  };
  for (const Case& c : kCases) {
    // The field holds non-zero bytes beforehand, so zeros found in it afterwards were written as
    // padding.
    CommandFrame frame = PatternFrame();
    const CommandFrame before = frame;
    EXPECT_EQ(frame.setGbkText(16, c.length, c.text), c.written) << c.name;
    EXPECT_EQ(Field(frame, 16, c.length), ToBytes(c.field)) << c.name;
    // The bytes on both sides of the field must stay as they were; a text that fills its field
    // gets no closing zero beyond it.
    EXPECT_EQ(Field(frame, 16 + c.length, kFrameSize - 16 - c.length),
              Field(before, 16 + c.length, kFrameSize - 16 - c.length))
        << c.name;
    EXPECT_EQ(Field(frame, 0, 16), Field(before, 0, 16)) << c.name;
  }
}

TEST(CommandFrame, HundredDoubleByteCharactersFillTwoHundredBytes) {
  std::string text;
  // 101 characters make 202 bytes; the field takes the first 100. Byte 216 staying zero shows that
  // the lead byte of the last one did not spill over.
  for (int i = 0; i < 101; ++i) text += "\xD6\xD0";
  CommandFrame frame;
  EXPECT_EQ(frame.setGbkText(16, 200, text), 200u);
  EXPECT_EQ(frame.gbkText(16, 200), text.substr(0, 200));
  EXPECT_EQ(frame.u8(216), 0);
}

TEST(CommandFrame, ChineseTextSurvivesTheFrame) {
  for (const char* line : {"连接服务器成功！", "Pelsa打Tolvek", "游戏将在15秒内开始"}) {
    CommandFrame frame;
    // The lines mix one-byte and two-byte characters and are all shorter than 200 bytes in GBK, so
    // nothing is cut before the comparison.
    frame.setGbkText(16, 200, platform::text::EncodeGbk(line));
    EXPECT_EQ(platform::text::DecodeGbk(frame.gbkText(16, 200)), line);
  }
}

TEST(CommandFrame, RefusesFieldsOutsideTheFrame) {
  // Offsets and lengths near the maximum make a plain sum wrap: kHuge + 4 becomes 3, which looks
  // as if it lay inside the frame. In the same way (kHuge / 4 + 1) cards of 4 bytes come to 0
  // bytes.
  constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();
  // The bytes at the end of the pattern are not zero, so a zero result means that the read was
  // refused, not that it found zeros.
  const CommandFrame frame = PatternFrame();
  struct ReadCase {
    const char* name;
    std::function<bool(const CommandFrame&)> isRefused;
  };
  // Several cases go over by a single byte, where an off-by-one would show: 269 + 4, 265 + 8 and
  // 260 + 13 all give 273.
  const ReadCase kReads[] = {
      {"byte 272", [](auto& f) { return f.u8(272) == 0; }},
      {"16-bit over the end", [](auto& f) { return f.u16be(271) == 0 && f.i16be(271) == 0; }},
      {"32-bit over the end",
       [](auto& f) { return f.u32be(269) == 0 && f.u32le(269) == 0 && f.i32le(269) == 0; }},
      {"64-bit over the end", [](auto& f) { return f.u64le(265) == 0; }},
      {"huge offset", [](auto& f) { return f.u32le(kHuge) == 0 && f.u64le(kHuge - 3) == 0; }},
      {"card values over the end", [](auto& f) { return f.cardValues(260, 4).empty(); }},
      {"card count that overflows", [](auto& f) { return f.cardValues(16, kHuge / 4 + 1).empty(); }},
      {"text over the end", [](auto& f) { return f.gbkText(260, 13).empty(); }},
      {"text with a huge length", [](auto& f) { return f.gbkText(16, kHuge).empty(); }},
      {"bytes over the end", [](auto& f) { return f.bytes(0, 273).empty() && f.bytes(kHuge, 1).empty(); }},
  };
  for (const ReadCase& c : kReads) EXPECT_TRUE(c.isRefused(frame)) << c.name;

  struct WriteCase {
    const char* name;
    std::function<void(CommandFrame&)> write;
  };
  const std::uint32_t kCards[4] = {1, 2, 3, 4};
  const Bytes kThree = {1, 2, 3};
  // The whole field has to fit, not just the text: "abc" would fit at 262, but a field of 11 ends
  // at 273, so nothing is written and 0 is returned. Four cards at 260 end at 276.
  const WriteCase kWrites[] = {
      {"byte 272", [](auto& f) { f.setU8(272, 1); }},
      {"16-bit over the end", [](auto& f) { f.setI16be(271, -1); }},
      {"32-bit over the end",
       [](auto& f) {
         f.setU32be(269, 1);
         f.setU32le(270, 1);
       }},
      {"64-bit over the end", [](auto& f) { f.setU64le(265, 1); }},
      {"huge offset", [](auto& f) { f.setU16be(kHuge, 1); }},
      {"card values over the end", [&](auto& f) { f.setCardValues(260, kCards); }},
      {"text over the end", [](auto& f) { EXPECT_EQ(f.setGbkText(262, 11, "abc"), 0u); }},
      {"bytes over the end", [&](auto& f) { f.setBytes(270, kThree); }},
  };
  for (const WriteCase& c : kWrites) {
    // Each case gets a fresh copy, so one failure does not spread to the next. Comparing whole
    // frames also rules out a partial write, such as bytes 269 to 271 of a 32-bit value.
    CommandFrame written = frame;
    c.write(written);
    EXPECT_EQ(written, frame) << c.name;
  }
}

}  // namespace
}  // namespace protocol
