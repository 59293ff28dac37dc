/*
 * Pins down the GBK codec and the byte helpers that go with it, mostly through tables of cases.
 * Text goes through EncodeGbk and DecodeGbk and is compared with bytes written out by hand. Bad
 * input fails neither direction: encoding puts '?' in its place and decoding U+FFFD. Some inputs
 * of the helper tests come from EncodeGbk, so a broken encoder breaks those too.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/text/gbk_bytes.h"
#include "platform/text/gbk_codec.h"

namespace platform::text {
namespace {

// Which field is the input depends on the test: encoding feeds utf8 and expects gbk, decoding the
// reverse.
struct Case {
  const char* name;
  std::string utf8;
  std::string gbk;
};

TEST(GbkCodec, EncodesToKnownBytesAndDecodesBack) {
  // A hex escape takes in every hex digit after it, so a literal is split where a letter such as b
  // follows one. The text with a zero inside needs its length given, or it would end at the zero.
  const Case kCases[] = {
      {"empty", "", ""},
      {"ascii", "Pelsa 1-2", "Pelsa 1-2"},
      {"0xD6D0 is D6 then D0", "中", "\xD6\xD0"},
      {"login success line", "连接服务器成功！",
       "\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7\xB3\xC9\xB9\xA6\xA3\xA1"},
      {"mixed single and double", "a中b",
       "a\xD6\xD0"
       "b"},
      {"euro is the single byte 0x80", "€", "\x80"},
      {"embedded zero kept", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(EncodeGbk(c.utf8), c.gbk) << c.name;
    EXPECT_EQ(DecodeGbk(c.gbk), c.utf8) << c.name;
  }
}

TEST(GbkCodec, LongTextRoundTripsWhole) {
  std::string utf8;
  for (int i = 0; i < 200; ++i) utf8 += "连接服务器成功！" + std::to_string(i);
  const std::string gbk = EncodeGbk(utf8);
  // The source text holds no '?', so one here would be a character lost in the 3690 bytes (200
  // times 16, and 490 digits).
  EXPECT_EQ(gbk.find('?'), std::string::npos);
  EXPECT_EQ(DecodeGbk(gbk), utf8);
}

// A whole character that GBK lacks costs one '?' however many UTF-8 bytes it has, but broken UTF-8
// costs one for each bad byte: the cut sequence E4 B8 gives two.
TEST(GbkCodec, EncodesWhatGbkLacksAsQuestionMark) {
  const Case kCases[] = {
      {"hangul syllable", "a한b", "a?b"},
      {"emoji, four UTF-8 bytes, one mark", "连😀接", "\xC1\xAC?\xBD\xD3"},
      {"two missing characters in a row", "한한", "??"},
      {"invalid UTF-8 byte",
       "a\xFF"
       "b",
       "a?b"},
      {"cut UTF-8 sequence at the end", "a\xE4\xB8", "a??"},
      {"UTF-8 lead byte before letters keeps the letters",
       "\xE4"
       "ab",
       "?ab"},
  };
  for (const Case& c : kCases) EXPECT_EQ(EncodeGbk(c.utf8), c.gbk) << c.name;
}

// A lead byte without a valid trail byte is replaced alone, so the blank after 0x81 survives. AA
// A1 is well formed, so both its bytes go into one replacement.
TEST(GbkCodec, DecodesInvalidBytesAsReplacementWithoutLosingNeighbours) {
  const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD
  const Case kCases[] = {
      {"byte 0xFF", "a" + kBad + "b",
       "a\xFF"
       "b"},
      {"lead byte cut at the end", "中" + kBad, "\xD6\xD0\xD6"},
      {"lone lead byte", kBad, "\x81"},
      {"lead before a blank keeps the blank", "a" + kBad + " b", "a\x81 b"},
      {"well-formed pair without a character is one replacement", kBad + "a",
       "\xAA\xA1"
       "a"},
  };
  for (const Case& c : kCases) EXPECT_EQ(DecodeGbk(c.gbk), c.utf8) << c.name;
}

TEST(GbkCodec, ThreadsConvertIndependently) {
  const std::string kText = "请点击【继续】按钮继续游戏！";
  const std::string kBytes = EncodeGbk(kText);
  std::vector<std::thread> threads;
  // Each thread counts in its own element and the vector is never resized, so no lock is needed;
  // the counts are read after the joins.
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        if (EncodeGbk(kText) != kBytes || DecodeGbk(kBytes + "\xFF") != kText + "\xEF\xBF\xBD") ++failures[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(GbkCodec, AnsiByteLengthCountsTheBytesOfTheEncodedText) {
  struct Length {
    const char* name;
    std::string utf8;
    std::size_t bytes;
  };
  const Length kLengths[] = {
      {"empty", "", 0},     {"letters", "abc", 3},        {"double-byte characters", "中文", 4},
      {"mixed", "a中b", 4}, {"euro is one byte", "€", 1}, {"a character GBK lacks is its one '?'", "a한b", 3},
  };
  for (const Length& l : kLengths) EXPECT_EQ(AnsiByteLength(l.utf8), l.bytes) << l.name;
}

TEST(GbkBytes, LeadByteRange) {
  EXPECT_FALSE(IsLeadByte(0x41));
  EXPECT_FALSE(IsLeadByte(0x80));
  EXPECT_TRUE(IsLeadByte(0x81));
  EXPECT_TRUE(IsLeadByte(0xD6));
  EXPECT_TRUE(IsLeadByte(0xFE));
  EXPECT_FALSE(IsLeadByte(0xFF));
}

TEST(GbkBytes, DisplayWidthCountsDoubleByteAsTwo) {
  struct Case {
    const char* name;
    std::string gbk;
    std::size_t columns;
  };
  // 0x41 alone would be the letter A; after 0x81 it is a trail byte, and the pair takes two
  // columns. A lead with no trail takes one.
  const Case kCases[] = {
      {"empty", "", 0},
      {"letters", "abc", 3},
      {"two double-byte and a letter", EncodeGbk("中文") + "a", 5},
      {"trail byte in the ASCII range stays with its lead", "\x81\x41", 2},
      {"lone lead at the end", "a\xD6", 2},
      {"single-byte 0x80", "\x80", 1},
  };
  for (const Case& c : kCases) EXPECT_EQ(DisplayWidth(c.gbk), c.columns) << c.name;
}

// The result is the longest prefix within maxBytes that ends between characters: of the four bytes
// of two characters, a limit of 3 gives 2, since the third byte is a lead without its trail.
TEST(GbkBytes, FitLengthNeverSplitsADoubleByteCharacter) {
  struct Case {
    const char* name;
    std::string gbk;
    std::size_t maxBytes;
    std::size_t length;
  };
  const std::string kTwoChars = EncodeGbk("中文");
  const Case kCases[] = {
      {"whole text fits", kTwoChars, 10, 4},
      {"exact fit", kTwoChars, 4, 4},
      {"cut before the second character", kTwoChars, 3, 2},
      {"cut before the first character", kTwoChars, 1, 0},
      {"letter then a double-byte character", "a" + kTwoChars, 2, 1},
      {"nothing allowed", "abc", 0, 0},
      {"lone lead at the end is one byte", "ab\xD6", 3, 3},
  };
  for (const Case& c : kCases) EXPECT_EQ(FitLength(c.gbk, c.maxBytes), c.length) << c.name;
}

}  // namespace
}  // namespace platform::text
