#pragma once

#include <string_view>

namespace forms {
class ListBox;
}

namespace resources {

// Adds the lines of WrappedLines(gbk, width) to the end of the list, decoded for display. The list
// is neither cleared, scrolled nor limited here.
void AddWrappedLines(forms::ListBox& list, std::string_view gbk, int width);

}  // namespace resources
