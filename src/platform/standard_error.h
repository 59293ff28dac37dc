#pragma once

#include <string_view>

namespace platform {

// Writes the program's name, a colon and the line to the standard error in one write, unbuffered,
// so lines of several sources never mix and none waits in a buffer when the process ends at once.
void WriteErrorLine(std::string_view line);

}  // namespace platform
