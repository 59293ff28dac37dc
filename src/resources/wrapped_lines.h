#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace resources {

// Cuts a GBK byte string, up to its first NUL byte, into the lines of a list: each line is a blank
// followed by the characters up to and including the one with which the line reaches width columns
// (a double-byte character counts 2, so a line may hold width + 1 columns when it ends in one);
// the rest of the text closes the last line. Width 1 or less puts every character on its own line.
// A double-byte character is never split. An empty text gives no lines.
std::vector<std::string> WrappedLines(std::string_view gbk, int width);

}  // namespace resources
