/*
 * Measures text for column layouts: GBK by the lead byte of its first character, UTF-8 by counting
 * characters.
 */
#include "resources/text_columns.h"

#include <algorithm>

#include "protocol/gbk_bytes.h"

namespace resources {

bool IsSingleByteChar(std::string_view gbk) {
  return gbk.size() < 2 || !protocol::gbk::IsLeadByte(static_cast<unsigned char>(gbk.front()));
}

std::string PadRight(std::string_view utf8, int n) {
  // Every byte but a UTF-8 continuation byte starts a character.
  const auto characters = std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // The count is signed, so a text longer than n gives a negative number here instead of wrapping;
  // "ab" in 5 columns gets 3 blanks.
  const auto blanks = n - characters;
  if (blanks < 1) return std::string(utf8);
  return std::string(static_cast<size_t>(blanks), ' ').append(utf8);
}

}  // namespace resources
