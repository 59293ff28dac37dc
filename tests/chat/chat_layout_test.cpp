/*
 * Compares the positions and sizes of the chat controls with fixed numbers at the large and the
 * small table scale. The expected places are left, top, width and, where given, height. The
 * ticker's height depends on the font, so it has a test of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/layout_places.h"

namespace mainwindow {
namespace {

// Only the top follows the scale, 662 * 0.78125 = 517.1875; left, width and height stay the same.
TEST(TableLayout, ChatIconsAtBothScales) {
  ExpectPlaces({
      {"imgword2 in its picture's size",
       [](const app::TableControls& f) -> forms::Control& { return f.chat.imgword2; },
       {663, 662, 27, 24},
       {663, 517.1875, 27, 24}},
  });
}

// At 1.0 the ticker stays as it is.
TEST(TableLayoutCards, TickerAndChatLineAtBothScales) {
  // The lower ticker line has no fixed top, hence the NAN: it depends on the height of the upper
  // line and is checked in the next test.
  ExpectPlaces({
      {"Sysmsg(0)",
       [](const app::TableControls& f) -> forms::Control& { return f.chat.Sysmsg[0]; },
       {312, 696, 281},
       {243.75, 541.75, 219.53125}},
      {"Sysmsg(1)",
       [](const app::TableControls& f) -> forms::Control& { return f.chat.Sysmsg[1]; },
       {312, NAN, 281},
       {243.75, NAN, 219.53125}},
      {"Lbchat",
       [](const app::TableControls& f) -> forms::Control& { return f.chat.Lbchat; },
       {594, 695, 25, 33},
       {464.0625, 542.96875, 19.53125, 25.78125}},
      {"Chat",
       [](const app::TableControls& f) -> forms::Control& { return f.chat.Chat; },
       {312, 732, 250, 33}},
  });
}

// A ticker line is 13 pixels high (12.15625 when small) unless its font needs more; the lower line
// lies right under the upper one.
TEST(TableLayoutCards, TickerLinesAreAsHighAsTheirFontNeeds) {
  for (float scale : {kLarge, kSmall}) {
    LaidOutTable t(scale);
    t.LayOutCards(scale);
    forms::ListBox& upper = t.f.chat.Sysmsg[0];
    forms::ListBox& lower = t.f.chat.Sysmsg[1];
    // The small height is 13 * 0.78125 = 10.15625 plus 2.
    const double design = scale == kLarge ? 13 : 12.15625;
    const double height = std::max(design, upper.LineHeight());
    EXPECT_NEAR(upper.Height, height, 1e-4) << scale;
    EXPECT_NEAR(lower.Height, height, 1e-4) << scale;
    EXPECT_NEAR(lower.Top, upper.Top + height, 1e-4) << scale;
  }
}

}  // namespace
}  // namespace mainwindow
