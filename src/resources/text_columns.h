#pragma once

#include <string>
#include <string_view>

namespace resources {

// Whether the first character of a GBK byte string takes one byte. A lead byte with no byte after
// it counts as one byte, as in the display width of the code page; an empty text gives true.
bool IsSingleByteChar(std::string_view gbk);

// Right-aligns a UTF-8 text in n columns: blanks in front so that it ends in column n. Characters
// are counted, not bytes; a text of n or more characters comes back unchanged, never cut.
std::string PadRight(std::string_view utf8, int n);

}  // namespace resources
