/*
 * Pins the positions and sizes the table layout gives its controls at the large and the small
 * scale. Each entry names a control, fetches it from the laid-out form, and lists left, top, width
 * and height, first large and then small; entries may stop after the top or leave out the small
 * set. Most values are the large ones times 0.78125, and the entries worth reading are those with
 * a part that stays fixed. The later tests cover a surface wider than the design and the hidden
 * card images.
 */
#include <gtest/gtest.h>

#include "support/layout_places.h"

namespace mainwindow {
namespace {

// Scaled values keep their fraction; the badges' corner offsets do not scale.
TEST(TableLayout, SeatsAndTheirLabelsAtBothScales) {
  // A plain case is Tou(0): 10 × 0.78125 = 7.8125. img_vip(0) hangs on the lower right corner of
  // Tou(0) by a fixed offset: 10 + 85 − 19 = 76 when large, 7.8125 + 66.40625 − 19 = 55.21875 when
  // small. Nid and OK scale their position but keep their size, 161 × 25 and 70 × 29.
  ExpectPlaces({
      {"Tou(0)",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.Tou[0]; },
       {10, 668, 85, 90},
       {7.8125, 521.875, 66.40625, 70.3125}},
      {"Tou(1) on the left ornament",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.Tou[1]; },
       {8, 313, 70, 62},
       {6.25, 244.53125, 54.6875, 48.4375}},
      {"Tou(4) on the right ornament",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.Tou[4]; },
       {946, 313},
       {739.0625, 244.53125}},
      {"img_vip(0)",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.img_vip[0]; },
       {76, 741},
       {55.21875, 575.1875}},
      {"img_vip(3)",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.img_vip[3]; },
       {989, 60},
       {766.75, 43.15625}},
      {"Nid(3)",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.Nid[3]; },
       {702, 15, 161, 25},
       {548.4375, 11.71875, 161, 25}},
      {"Level(0)",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.Level[0]; },
       {181, 744},
       {141.40625, 581.25}},
      {"OK(1)",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.OK[1]; },
       {150, 320, 70, 29},
       {117.1875, 250, 70, 29}},
      {"tishi(3)",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.tishi[3]; },
       {688, 135},
       {537.5, 105.46875}},
      {"tishi(4) below the left ornament's top",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.tishi[4]; },
       {938, 260},
       {732.8125, 203.125}},
      {"AnNiu(4)",
       [](const app::TableControls& f) -> forms::Control& { return f.play.AnNiu[4]; },
       {858, 699, 60, 30},
       {670.3125, 546.09375, 46.875, 23.4375}},
      {"AnNiu(8)",
       [](const app::TableControls& f) -> forms::Control& { return f.play.AnNiu[8]; },
       {858, 731},
       {670.3125, 571.09375}},
      {"AnNiu(0)",
       [](const app::TableControls& f) -> forms::Control& { return f.play.AnNiu[0]; },
       {573, 730, 50, 30},
       {447.65625, 570.3125, 39.0625, 23.4375}},
  });
}

// The clock, the bubbles' side offsets and the multiplier's x stay as they are.
TEST(TableLayoutCards, PlayAreaAtBothScales) {
  // Number keeps a scaled distance from the fixed clock: 488 + 40 = 528, and 488 + 31.25 = 519.25.
  // The answer buttons step left by 1.3 widths: 556 − 78 = 478. Operation(3) ends 10 pixels before
  // the surface's edge: 1024 − 62 − 10 = 952, and 800 − 48.4375 − 10 = 741.5625. Speak(1) adds its
  // offset after scaling: 140 × 0.78125 + 60 = 169.375. shanImage(1) takes a further 0.75 when
  // small: 200 × 0.78125 × 0.75 = 117.1875. jiaopaoImage is 45 × 60 when large, but 55 × 70 before
  // scaling when small.
  ExpectPlaces({
      {"Time_Img fixed",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Time_Img; },
       {488, 400},
       {488, 400}},
      {"Number beside the clock",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Number; },
       {528, 402},
       {519.25, 401.5625}},
      {"Operation(0) play",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Operation[0]; },
       {556, 470, 60, 40},
       {434.375, 367.1875, 46.875, 31.25}},
      {"Operation(1) hint",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Operation[1]; },
       {478, 470},
       {373.4375, 367.1875}},
      {"Operation(2) pass",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Operation[2]; },
       {400, 470},
       {312.5, 367.1875}},
      {"Operation(3) against the surface's right edge",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Operation[3]; },
       {952, 629, 62, 25},
       {741.5625, 491.40625, 48.4375, 19.53125}},
      {"Operation(5)",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Operation[5]; },
       {952, 579}},
      {"tanpai_Image(0) on pass",
       [](const app::TableControls& f) -> forms::Control& { return f.play.tanpai_Image[0]; },
       {400, 470, 60, 40}},
      {"tanpai_Image(1) on hint",
       [](const app::TableControls& f) -> forms::Control& { return f.play.tanpai_Image[1]; },
       {478, 470},
       {373.4375, 367.1875}},
      {"btnJiaofen",
       [](const app::TableControls& f) -> forms::Control& { return f.play.btnJiaofen; },
       {455, 470, 60, 40}},
      {"shanImage(1) shrinks further when small",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.shanImage[1]; },
       {100, 320, 200, 200},
       {78.125, 250, 117.1875, 117.1875}},
      {"Speak(1) keeps +60",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.Speak[1]; },
       {200, 320},
       {169.375, 250}},
      {"Speak(4) keeps -60",
       [](const app::TableControls& f) -> forms::Control& { return f.seats.Speak[4]; },
       {750, 320},
       {572.8125, 250}},
      {"imgBeishu above the bottom bar",
       [](const app::TableControls& f) -> forms::Control& { return f.play.imgBeishu; },
       {5, 611},
       {5, 468.59375}},
      {"lblBeishu",
       [](const app::TableControls& f) -> forms::Control& { return f.play.lblBeishu; },
       {50, 616},
       {50, 473.59375}},
      {"jiaopaoImage not 45 x 60 scaled",
       [](const app::TableControls& f) -> forms::Control& { return f.play.jiaopaoImage; },
       {NAN, NAN, 45, 60},
       {NAN, NAN, 42.96875, 54.6875}},
      {"Imgwealth",
       [](const app::TableControls& f) -> forms::Control& { return f.play.Imgwealth; },
       {938, 230},
       {732.8125, 171.875}},
      {"lbwealth",
       [](const app::TableControls& f) -> forms::Control& { return f.play.lbwealth; },
       {990, 230},
       {773.4375, 171.875}},
      {"lbfont(2)",
       [](const app::TableControls& f) -> forms::Control& { return f.play.lbfont[2]; },
       {424, 344},
       {321.25, 268.75}},
  });
}

// On a surface wider than the design, as with a frame on a wide screen, the small buttons stay on
// the table rather than move to the screen's edge.
TEST(TableLayoutCards, SmallPlayButtonsFollowTheTableSurfaceWidth) {
  LaidOutTable t(kLarge);
  // The surface is widened after the first layout, so the second pass has to read the current
  // width instead of a fixed 1024. Width is set in twips here, hence the factor.
  t.f.Pic1.Width = 1040 * forms::kTwipsPerPixel;
  t.LayOutCards(kLarge);
  // The button's width and a margin of 10 come off the surface's width: 968 here, against 952 on a
  // surface of 1024.
  EXPECT_EQ(t.f.play.Operation[4].Left.value(), 1040 - 62 - 10);
}

TEST(TableLayoutCards, EverySeatHasThirtyEightHiddenCards) {
  LaidOutTable t(kSmall);
  t.LayOutCards(kSmall);
  for (int position = 0; position <= 4; ++position) {
    // Positions run from 0, the own seat, to 4, and each has its own array of images.
    forms::ControlArray<forms::Image>& cards = t.f.cards.cardImage(position);
    // Asserted and not just expected, as the loop below indexes up to 37.
    ASSERT_EQ(cards.Count(), 38) << position;
    for (int i = 0; i <= 37; ++i) {
      EXPECT_FALSE(cards[i].Visible) << position << " " << i;
      // The comparison can be exact: 0.78125 is 25/32, so 46 × 0.78125 = 35.9375 has no rounding
      // in a double.
      const bool playSize = cards[i].Width.value() == 46 * kSmall && cards[i].Height.value() == 61 * kSmall;
      // Only the own hand at position 0 has another card size; the other seats' cards are laid out
      // in the size of played cards from the start.
      EXPECT_EQ(playSize, position > 0) << position << " " << i;
    }
  }
}

}  // namespace
}  // namespace mainwindow
