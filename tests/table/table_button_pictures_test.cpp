/*
 * Checks which picture entry a table button gets and that the picture reaches the control. Entries
 * come in pairs, the normal one even and the hover one right after it.
 */
#include "table/player/table_button_pictures.h"

#include <gtest/gtest.h>

#include "support/scene.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace table {
namespace {

TEST(TableButtonPictures, EachButtonHasItsNormalAndHoverPair) {
  struct Case {
    int index;
    bool firstStart;
    int roundNum;
    int normal;
  };
  // Buttons 0 to 2 start at twice their index. Button 2 has a second pair at 6, taken once
  // firstStart is false or a round has been played, so later buttons move up by one pair: 3 gives
  // (3 + 1) × 2 = 8.
  const Case kCases[] = {
      {0, true, 0, 0}, {1, true, 0, 2}, {2, true, 0, 4},  {2, false, 0, 6},
      {2, true, 1, 6}, {3, true, 0, 8}, {5, true, 0, 12}, {8, false, 3, 18},
  };
  for (const Case& k : kCases) {
    EXPECT_EQ(TableButtonPictureEntry(k.index, false, k.firstStart, k.roundNum), k.normal) << k.index;
    EXPECT_EQ(TableButtonPictureEntry(k.index, true, k.firstStart, k.roundNum), k.normal + 1) << k.index;
  }
}

TEST(TableButtonPictures, LoadsThePictureIntoTheButton) {
  Scene s;
  s.c.table().state.firstStart = false;
  // Button 2 after the first start: 6 for the second pair, plus 1 for hover, is 7.
  LoadTableButtonPicture(s.c, 2, true);
  EXPECT_TRUE(s.ShowsPicture(s.c.table().play().AnNiu[2], s.TablePicture(7)));
  LoadTableButtonPicture(s.c, 7, false);
  EXPECT_TRUE(s.ShowsPicture(s.c.table().play().AnNiu[7], s.TablePicture(16)));
  LoadTableButtonPicture(s.c, 9, true);  // no such button: nothing happens
}

}  // namespace
}  // namespace table
