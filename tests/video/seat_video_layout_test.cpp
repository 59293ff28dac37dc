/*
 * Pins where the seat video controls and the camera preview lie on the table once it is laid out.
 * Most checks are rows of a table handed to ExpectPlaces: a label, a lambda that picks the
 * control, and the expected left, top, width and height, as far as given, at full size and then at
 * the smaller scale. The last test builds a table with a camera itself and also checks which
 * control lies in front.
 */
#include <gtest/gtest.h>

#include <QObjectList>

#include "support/layout_places.h"

namespace mainwindow {
namespace {

// The second list is the first times 0.78125, as in 300 to 234.375, except that the y of 3 stays 3
// at both scales. Many numbers follow from a neighbour: PicLocal(1) starts at 300 + 105 = 405,
// under its frame, and vshow1(1) loses 5 on each side, so 126 by 105 becomes 116 by 95. ImCmd(1)
// is measured from its strip, not from the table.
TEST(TableLayout, SeatVideoAtBothScales) {
  ExpectPlaces({
      {"ImgKuang(1)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImgKuang[1]; },
       {0, 300, 126, 105},
       {0, 234.375, 98.4375, 82.03125}},
      {"ImgKuang(2) keeps y 3",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImgKuang[2]; },
       {0, 3},
       {0, 3}},
      {"ImgKuang(3) against the top bar's right edge",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImgKuang[3]; },
       {898, 3},
       {701.5625, 3}},
      {"ImgKuang(4)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImgKuang[4]; },
       {897, 300},
       {700.78125, 234.375}},
      {"PicLocal(0)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.PicLocal[0]; },
       {9, 742, 87, 17},
       {7.03125, 579.6875, 67.96875, 13.28125}},
      {"PicLocal(1) under its frame",
       [](const app::TableControls& f) -> forms::Control& { return f.video.PicLocal[1]; },
       {0, 405, 126}},
      {"PicLocal(2)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.PicLocal[2]; },
       {126, 88, 145}},
      {"PicLocal(3)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.PicLocal[3]; },
       {753, 88}},
      {"PicLocal(4)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.PicLocal[4]; },
       {897, 405}},
      {"vshow1(1) inset by 5",
       [](const app::TableControls& f) -> forms::Control& { return f.video.vshow1[1]; },
       {5, 305, 116, 95}},
      {"ImgShow(1) centred on the ornament's bottom",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImgShow[1]; },
       {34.5, 372, 16, 14}},
      {"ImgShow(3) centred on Tou(3)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImgShow[3]; },
       {973, 80}},
      {"ImgShow(4)",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImgShow[4]; },
       {972.5, 372}},
      {"ImCmd(1) in its strip",
       [](const app::TableControls& f) -> forms::Control& { return f.video.ImCmd[1]; },
       {32, 0, 16, 14},
       {25, 0, 12.5, 10.9375}},
  });
}

// The area reaches from 0 to 100 across and from 658 to 776 down, which encloses the preview at 10
// to 95 and 668 to 751.
TEST(TableLayoutCards, CameraPreviewCatchAtBothScales) {
  ExpectPlaces({
      {"Proponeself around the preview",
       [](const app::TableControls& f) -> forms::Control& { return f.rewards.Proponeself; },
       {0, 658, 100, 118}},
  });
}

TEST(TableLayoutCards, CameraPreviewRunsOverTheOwnSeatWithItsStripInFront) {
  LaidOutTable t(kLarge, true);
  t.LayOutCards(kLarge);
  const app::TableControls& f = t.f;
  EXPECT_TRUE(t.video.videoDevice);
  EXPECT_TRUE(f.video.vcap1.Visible);
  EXPECT_TRUE(f.video.PicLocal[0].Visible);
  ExpectPlace(f.video.vcap1, {10, 668, 85, 83}, "vcap1", kLarge);
  EXPECT_EQ(f.video.vcap1.PropertyValue(0x68030005), 2);
  EXPECT_EQ(f.video.vcap1.PropertyValue(0x68030004), 1);
  // Qt keeps child widgets in stacking order, the last one in front, so a higher index means
  // nearer to the viewer. The order matters because the places overlap: the preview reaches down
  // to 751 while the strip is laid out from 742, and its upper part would be covered if the
  // preview were in front.
  const QObjectList stack = f.Pic1.widget()->children();
  EXPECT_GT(stack.indexOf(f.video.PicLocal[0].widget()), stack.indexOf(f.video.vcap1.widget()));
  EXPECT_GT(stack.indexOf(f.video.vcap1.widget()), stack.indexOf(f.seats.Tou[0].widget()));
  EXPECT_EQ(f.chat.Sysmsg[0].ListCount(), 0);
}

}  // namespace
}  // namespace mainwindow
