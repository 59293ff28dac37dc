/*
 * Wraps a GBK text to a width and appends each resulting line to a list box as its own item.
 */
#include "resources/list_box_lines.h"

#include "platform/forms/list_box.h"
#include "platform/text/gbk_text.h"
#include "resources/wrapped_lines.h"

namespace resources {

void AddWrappedLines(forms::ListBox& list, std::string_view gbk, int width) {
  for (const std::string& line : WrappedLines(gbk, width)) {
    list.AddItem(platform::text::GbkText(line));
  }
}

}  // namespace resources
