#include "resources/wrapped_lines.h"

#include "resources/text_columns.h"

namespace resources {

std::vector<std::string> WrappedLines(std::string_view gbk, int width) {
  gbk = gbk.substr(0, gbk.find('\0'));
  std::vector<std::string> lines;
  size_t start = 0;
  int columns = 0;
  for (size_t i = 0; i < gbk.size();) {
    const int size = IsSingleByteChar(gbk.substr(i)) ? 1 : 2;
    columns += size;
    i += static_cast<size_t>(size);
    if (columns >= width || i == gbk.size()) {
      // Built in place: " " + std::string(...) draws a false -Wrestrict from GCC 12 at -O3.
      std::string& line = lines.emplace_back(1, ' ');
      line += gbk.substr(start, i - start);
      start = i;
      columns = 0;
    }
  }
  return lines;
}

}  // namespace resources
