/*
 * Splits UTF-8 text by grouping each byte with the continuation bytes after it, without
 * validating; the views returned point into the caller's text, which must outlive them.
 */
#include "match/utf8_characters.h"

namespace match {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    characters.push_back(text.substr(at, end - at));
    at = end;
  }
  return characters;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::string first;
  for (const std::string_view character : Utf8Characters(text)) {
    // Tested before appending, so a count of 0 gives an empty text.
    if (count-- == 0) break;
    first += character;
  }
  return first;
}

}  // namespace match
