/*
 * Splits, trims and builds short texts; split and trimmed results are views into the caller's
 * text, which must outlive them.
 */
#include "protocol/text_fields.h"

namespace protocol {

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // For the last field end is npos, and npos - start still reaches the end of the text: "a;"
    // gives "a" and one empty field.
    fields.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NumberedName(std::string_view prefix, int number) {
  // Appended rather than prefix + std::to_string(...): GCC 12 at -O3 takes that for an overlapping copy.
  std::string name(prefix);
  name += std::to_string(number);
  return name;
}

}  // namespace protocol
