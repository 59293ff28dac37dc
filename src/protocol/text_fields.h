#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts made of fields: "a;b;c" lists, "id:count" pairs, values padded with blanks. Byte walks: the
// separators are ASCII and the texts UTF-8 or GBK, whose multi-byte characters never hold them.
namespace protocol {

// The fields between the separators; an empty text is one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);
// The text without the blanks (spaces) before and after it.
std::string_view TrimBlanks(std::string_view text);
// The name of a numbered element, attribute or key: ("m", 12) gives "m12".
std::string NumberedName(std::string_view prefix, int number);

}  // namespace protocol
