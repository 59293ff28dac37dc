#include "resources/list_box_lines.h"

#include "platform/forms/list_box.h"
#include "platform/text/gbk_codec.h"
#include "resources/wrapped_lines.h"

namespace resources {

void AddWrappedLines(forms::ListBox& list, std::string_view gbk, int width) {
  for (const std::string& line : WrappedLines(gbk, width)) {
    list.AddItem(QString::fromStdString(platform::text::DecodeGbk(line)));
  }
}

}  // namespace resources
