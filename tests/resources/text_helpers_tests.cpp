/*
 * Checks small text and bit helpers: the index of the highest seat bit, single-byte detection,
 * padding and line wrapping. The single-byte and wrapping tests work on GBK bytes, so their
 * Chinese text goes through EncodeGbk first, while padding takes the source text as it is and
 * counts characters. Edge inputs such as broken byte pairs, NUL, and zero or negative widths are
 * part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk_codec.h"
#include "resources/seat_bits.h"
#include "resources/text_columns.h"
#include "resources/wrapped_lines.h"

namespace resources {
namespace {

using namespace std::string_literals;
using platform::text::EncodeGbk;

std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// Lower bits do not matter: 24 is 16 + 8 and gives 4, the same as 16. Zero and negative values
// give 0, so a result of 0 does not prove that bit 0 is set.
TEST(SeatBitToIndexTest, GivesTheNumberOfTheHighestBit) {
  struct Case {
    std::int16_t x;
    int want;
  };
  const Case kCases[] = {{0, 0},  {1, 0},  {-8, 0},  {-32768, 0}, {2, 1},     {3, 1},  {4, 2},
                         {7, 2},  {8, 3},  {15, 3},  {16, 4},     {24, 4},    {31, 4}, {32, 5},
                         {63, 5}, {64, 6}, {127, 6}, {16384, 14}, {32767, 14}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(SeatBitToIndex(c.x), c.want);
  }
}

// A character takes two bytes when it begins with a lead byte, 0x81 to 0xFE, that has a byte after
// it. The values just outside that range and a lone lead byte therefore count as single, and so
// does empty text.
TEST(IsSingleByteCharTest, LooksAtTheFirstCharacterOnly) {
  struct Case {
    const char* name;
    std::string gbk;
    bool want;
  };
  const Case kCases[] = {
      {"letter", "a", true},
      {"blank", " ", true},
      {"Chinese character", EncodeGbk("中"), false},
      {"full-width comma", EncodeGbk("，"), false},
      {"Chinese character then letter", EncodeGbk("中a"), false},
      {"letter then Chinese character", EncodeGbk("a中"), true},
      {"0x80 is no lead byte", "\x80x", true},
      {"0xFF is no lead byte", "\xffx", true},
      {"lead byte without trail", "\x81", true},
      {"empty text", "", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSingleByteChar(c.gbk), c.want);
  }
}

// Blanks go in front until the text has n characters, so 42 in 11 gets nine. Text that is already
// long enough comes back whole, which also covers a zero or negative n.
TEST(PadRightTest, RightAlignsWithoutCutting) {
  struct Case {
    const char* text;
    int n;
    std::string want;
  };
  const Case kCases[] = {
      {"7", 3, "  7"},      {"1234", 3, "1234"}, {"123", 3, "123"}, {"", 2, "  "}, {"42", 11, "         42"},
      {"中文", 3, " 中文"},  // characters, not bytes
      {"7", 0, "7"},        {"7", -5, "7"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.n));
    EXPECT_EQ(PadRight(c.text, c.n), c.want);
  }
}

// A line takes characters until its columns reach the width, and the leading blank is not counted.
// With 43 letters and a width of 44 there is still room, so a double-byte character is added and
// the line ends at 45 columns. A width of 1 or less puts one character on each line. Text ends at
// the first NUL, and an exact fit adds no empty line.
TEST(WrappedLinesTest, CutsAtTheCharacterThatReachesTheWidth) {
  const std::string zhong = EncodeGbk("中");
  const std::string a43(43, 'a');
  struct Case {
    const char* name;
    std::string gbk;
    int width;
    std::vector<std::string> want;
  };
  const Case kCases[] = {
      {"exactly the width", std::string(44, 'a'), 44, {" " + std::string(44, 'a')}},
      {"one past the width", std::string(45, 'a'), 44, {" " + std::string(44, 'a'), " a"}},
      {"double-byte character at the last column stays", a43 + zhong, 44, {" " + a43 + zhong}},
      {"double-byte character after it starts the next line",
       a43 + zhong + "b",
       44,
       {" " + a43 + zhong, " b"}},
      {"double-byte characters only", Repeat(zhong, 23), 44, {" " + Repeat(zhong, 22), " " + zhong}},
      {"short text", "ab", 44, {" ab"}},
      {"empty text", "", 44, {}},
      {"text starting with NUL", "\0ab"s, 44, {}},
      {"nothing after the NUL", "ab\0cd"s, 44, {" ab"}},
      {"lead byte before the NUL counts one column", "a\x81\0b"s, 2, {" a\x81"}},
      {"width 1", "a" + zhong + "b", 1, {" a", " " + zhong, " b"}},
      {"width 0", "a" + zhong + "b", 0, {" a", " " + zhong, " b"}},
      {"negative width", "ab", -3, {" a", " b"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WrappedLines(c.gbk, c.width), c.want);
  }
}

}  // namespace
}  // namespace resources
