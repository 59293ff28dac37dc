/*
 * Checks that AddWrappedLines decodes GBK text and appends it as rows after those already listed,
 * and that empty text adds none.
 */
#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/text/gbk_codec.h"
#include "resources/list_box_lines.h"
#include "support/fake_clock.h"
#include "support/qt_printers.h"

namespace resources {
namespace {

TEST(AddWrappedLinesTest, AppendsTheDecodedLinesToTheList) {
  FakeClock clock;
  forms::Form form{clock};
  forms::ListBox list{form};
  list.AddItem("earlier line");

  // A Chinese character takes two GBK bytes, so width 4 fits two per row.
  AddWrappedLines(list, platform::text::EncodeGbk("你好世界ab"), 4);
  AddWrappedLines(list, "", 4);

  ASSERT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.List(0), "earlier line");
  EXPECT_EQ(list.List(1), " 你好");
  EXPECT_EQ(list.List(2), " 世界");
  EXPECT_EQ(list.List(3), " ab");
}

}  // namespace
}  // namespace resources
