/*
 * Compares the table window's controls with fixed expected places, pictures, fonts, visibility and
 * stacking, at the large scale 1.0 and the small scale 0.78125. Constructing a LaidOutTable
 * already lays out the seats, video and main buttons; LayOutCards then deals with the cards, play
 * buttons, ticker and adverts, so tests on those call it first, with the scale the table was built
 * with. Place tests are tables of cases that ExpectPlaces takes through both steps at both scales,
 * while the other tests build their own table and read its controls directly.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/forms/stacking.h"
#include "support/font_check.h"
#include "support/picture_check.h"
#include "support/table_fixture.h"

namespace mainwindow {
namespace {

// A place on the table surface; NAN where a case does not care.
struct Box {
  // The NAN defaults let a case give only its leading values: {946, 313} checks x and y and leaves
  // the size unchecked.
  double x = NAN, y = NAN, w = NAN, h = NAN;
};

// One row of a place table. The control is named by a function, not a reference, because
// ExpectPlaces builds a new table for each scale and has to find the control in that one.
struct PlaceCase {
  const char* name;
  std::function<forms::Control&(const app::TableControls&)> control;
  Box large;
  Box small{};  // not checked when left out
};

// Compares one control with its expected box. A NAN side is skipped before the comparison, since
// NAN is near to nothing and would fail; 1e-4 leaves room for rounding but still tells a scaled
// fraction such as 521.875 from a rounded 522.
void ExpectPlace(forms::Control& c, const Box& want, const char* name, float scale) {
  const auto check = [&](double got, double expected, const char* what) {
    if (!std::isnan(expected)) {
      EXPECT_NEAR(got, expected, 1e-4) << name << " " << what << " at scale " << scale;
    }
  };
  check(c.Left, want.x, "x");
  check(c.Top, want.y, "y");
  check(c.Width, want.w, "w");
  check(c.Height, want.h, "h");
}

// Runs the cases at both scales, with a fresh table for each so that no position carries over from
// the large layout. LayOutCards runs for seat and video cases too, so their expected places are
// those left after both layout steps.
void ExpectPlaces(const std::vector<PlaceCase>& cases) {
  for (float scale : {kLarge, kSmall}) {
    LaidOutTable t(scale);
    t.LayOutCards(scale);
    for (const PlaceCase& c : cases)
      ExpectPlace(c.control(t.f), scale == kLarge ? c.large : c.small, c.name, scale);
  }
}

// Scaled values keep their fraction; the badges' corner offsets do not scale.
TEST(TableLayout, SeatsAndTheirLabelsAtBothScales) {
  // img_vip shows the order of the sums: the seat's corner is scaled first and the fixed offset
  // taken off afterwards. Tou(0) ends at x 10 + 85 = 95, less 19 gives 76; when small, 95 *
  // 0.78125 = 74.21875, less 19 gives 55.21875. Scaling 76 itself would give 59.375. Nid, OK and
  // imgword2 move with the scale but keep their size, Tou and AnNiu shrink as well, and
  // lbl_score(4) keeps both place and size.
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
      {"lbl_score(4) on its template's spot",
       [](const app::TableControls& f) -> forms::Control& { return f.match.lbl_score[4]; },
       {688, 456, 161, 17},
       {688, 456, 161, 17}},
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
      {"Bank",
       [](const app::TableControls& f) -> forms::Control& { return f.rewards.Bank; },
       {696, 660, 56, 28},
       {543.75, 515.625, 43.75, 21.875}},
      {"imgword2 in its picture's size",
       [](const app::TableControls& f) -> forms::Control& { return f.chat.imgword2; },
       {663, 662, 27, 24},
       {517.96875, 517.1875, 27, 24}},
  });
}

TEST(TableLayout, SeatVideoAtBothScales) {
  // Several places follow from ImgKuang. PicLocal(1) starts at the frame's bottom, 300 + 105 =
  // 405, and vshow1(1) lies 5 inside the frame on every side: x 0 + 5, y 300 + 5, width 126 - 10 =
  // 116, height 105 - 10 = 95. The y of 3 for frames 2 and 3 is not scaled; multiplied it would be
  // 2.34375.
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

// The clock, the bubbles' side offsets, the multiplier's x and, at 1.0, the ticker stay as they are.
TEST(TableLayoutCards, PlayAreaAtBothScales) {
  // Many of these mix scaled and fixed parts. Number keeps the clock's fixed 488 and scales only
  // its distance of 40: 488 + 31.25 = 519.25. Speak(1) scales 140 and adds 60, giving 200 or
  // 109.375 + 60 = 169.375. Operation(3) keeps a margin of 10 at the right: 1024 - 62 - 10 = 952,
  // and 800 - 48.4375 - 10 = 741.5625. The small jiaopaoImage amounts to 55 x 70 scaled, hence
  // 42.96875 x 54.6875. Sysmsg(1) leaves y out because it depends on the font.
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
      {"Bird", [](const app::TableControls& f) -> forms::Control& { return f.ads.Bird; }, {936, 680, 82, 80}},
      {"WebBrowser1 2 in from the bird",
       [](const app::TableControls& f) -> forms::Control& { return f.ads.WebBrowser1; },
       {938, 682, 82, 80},
       {733.25, 533.25}},
      {"imgAd2",
       [](const app::TableControls& f) -> forms::Control& { return f.ads.imgAd2; },
       {360, 8, 300, 75}},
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
      {"Proponeself around the preview",
       [](const app::TableControls& f) -> forms::Control& { return f.rewards.Proponeself; },
       {0, 658, 100, 118}},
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
    const double design = scale == kLarge ? 13 : 12.15625;
    // The height is worked out from the upper list and expected of both. With a line height of 15,
    // for example, the large layout takes 15 over 13 and the lower list starts 15 below the upper
    // one's top.
    const double height = std::max(design, upper.LineHeight());
    EXPECT_NEAR(upper.Height, height, 1e-4) << scale;
    EXPECT_NEAR(lower.Height, height, 1e-4) << scale;
    EXPECT_NEAR(lower.Top, upper.Top + height, 1e-4) << scale;
  }
}

// On a surface wider than the design, as with a frame on a wide screen, the small buttons stay on
// the table rather than move to the screen's edge.
TEST(TableLayoutCards, SmallPlayButtonsFollowTheTableSurfaceWidth) {
  LaidOutTable t(kLarge);
  // The width is in twips and has to be set before LayOutCards, which places the buttons by it.
  t.f.Pic1.Width = 1040 * forms::kTwipsPerPixel;
  t.LayOutCards(kLarge);
  // 1040 less the button's 62 and the margin of 10 is 968; tied to a width of 1024 it would be
  // 952.
  EXPECT_EQ(t.f.play.Operation[4].Left.value(), 1040 - 62 - 10);
}

TEST(TableLayout, CreatesTheSeatElementsAndHidesWhatTheGameShowsLater) {
  LaidOutTable t(kLarge);
  const app::TableControls& f = t.f;
  EXPECT_EQ(f.seats.Tou.Count(), 5);
  EXPECT_EQ(f.seats.OK.Count(), 5);
  // tishi has no element for the own seat, so its indexes run from 1 to 4 and a loop from 0 would
  // ask for a missing one.
  EXPECT_FALSE(f.seats.tishi.Exists(0));
  EXPECT_EQ(f.seats.tishi.UBound(), 4);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_TRUE(f.seats.Tou[i].Visible) << i;
    EXPECT_FALSE(f.seats.OK[i].Visible) << i;
    EXPECT_FALSE(f.seats.img_vip[i].Visible) << i;
    EXPECT_TRUE(f.match.lbl_score[i].Visible) << i;
    EXPECT_TRUE(f.match.lbl_score[i].Caption.value().isEmpty()) << i;
    // The side seats 1 and 4 have their name, gold and level labels hidden; on seats 0, 2 and 3
    // they show from the start.
    const bool sideSeat = i == 1 || i == 4;
    EXPECT_EQ(f.seats.Nid[i].Visible, !sideSeat) << i;
    EXPECT_EQ(f.seats.Cash[i].Visible, !sideSeat) << i;
    EXPECT_EQ(f.seats.Level[i].Visible, !sideSeat) << i;
  }
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(f.video.ImgKuang[k].Visible) << k;
    EXPECT_FALSE(f.video.vshow1[k].Visible) << k;
    EXPECT_EQ(f.video.vshow1[k].PropertyValue(0x68030001), 1) << k;
  }
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(f.animations.Picture_ani[i].Visible) << i;
  EXPECT_TRUE(f.rewards.ImgJadeExch.Visible);
  EXPECT_FALSE(f.rewards.ImgJadeTask.Visible);
  EXPECT_TRUE(f.rewards.Bank.Visible);
  EXPECT_FALSE(f.animations.Timer_ani.Enabled);
}

// Every button shows its normal picture before the pointer first passes over it.
TEST(TableLayout, StartButtonIsLockedAndTheButtonsShowTheirFirstPictures) {
  LaidOutTable t(kLarge);
  // -1 is the locked state of the start button, index 2; the settings button, index 3, has the
  // ordinary 0.
  EXPECT_EQ(t.f.play.AnNiuState[2], -1);
  EXPECT_EQ(t.f.play.AnNiuState[3], 0);
  // Looks a button picture up by its entry in TableButtonPics, so the start and settings cases
  // follow that table while the other cases give picture numbers directly.
  const auto entry = [&](int e) { return resources::PictureId(t.pictures.TableButtonPics[e]); };
  const struct {
    const char* name;
    const forms::Image& button;
    int picture;
  } kCases[] = {
      {"start", t.f.play.AnNiu[2], entry(4)},        {"settings", t.f.play.AnNiu[3], entry(8)},
      {"jade exchange", t.f.rewards.ImgJadeExch, 948}, {"goods", t.f.rewards.Bank, 450},
      {"emoticons", t.f.chat.imgword1, 992},          {"quick phrases", t.f.chat.imgword2, 996},
  };
  for (const auto& k : kCases) EXPECT_TRUE(ShowsPicture(t.pictures, k.button, k.picture)) << k.name;
}

// Only the seat labels other than the names and the own gold get the small font.
TEST(TableLayout, SmallLayoutShrinksTheSeatLabelFonts) {
  // Both tables exist at once so their fonts can be compared seat by seat. LayOutCards is not
  // called, so the smaller fonts have to come from the first layout step.
  LaidOutTable large(kLarge);
  LaidOutTable small(kSmall);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(small.f.seats.Nid[i].FontSize.value(), large.f.seats.Nid[i].FontSize.value()) << i;
    // Guards the test itself: were the large size already 8, finding 8 in the small layout would
    // not prove any shrinking.
    EXPECT_NE(large.f.seats.Cash[i].FontSize.value(), 8) << i;
    EXPECT_EQ(small.f.seats.Level[i].FontSize.value(), 8) << i;
    // Seat 0, the own one, keeps its size for Cash and lbl_sort, whereas Level shrinks for seat 0
    // too.
    const bool shrinks = i > 0;
    EXPECT_EQ(small.f.seats.Cash[i].FontSize.value() == 8, shrinks) << i;
    EXPECT_EQ(small.f.match.lbl_sort[i].FontSize.value() == 8, shrinks) << i;
  }
}

// The widgets of the table surface from the top of the stack down.
// The front-most images and labels of the surface; its windowed controls lie above them all.
std::vector<QWidget*> TopmostOf(const forms::PictureBox& surface, int count) {
  std::vector<QWidget*> top;
  // Qt keeps sibling widgets in stacking order with the front-most last, so the walk goes
  // backwards.
  const QObjectList children = surface.widget()->children();
  for (auto it = children.rbegin(); it != children.rend() && int(top.size()) < count; ++it) {
    // The cast gives null for children that are not widgets, and these are passed over without
    // using up the count. With too few matches the result is simply shorter.
    auto* w = qobject_cast<QWidget*>(*it);
    if (w && forms::DrawnOnContainer(*w)) top.push_back(w);
  }
  return top;
}

// The labels of the table window whose design names a font show their text in it.
TEST(TableLayout, LabelsShowTheirDesignFonts) {
  LaidOutTable t(kLarge);
  t.LayOutCards(kLarge);
  const app::TableControls& f = t.f;
  ExpectDesignFonts({
      {"title caption", t.form.frame.lcaption, "宋体", 10.5, true},
      {"own level", f.seats.Level[0], "宋体", 10.5},
      {"cards-left hint", f.seats.tishi[1], "宋体", 14.25, true},
      {"clock seconds", f.play.Number, "黑体", 24, true},
      {"multiplier", f.play.lblBeishu, "宋体", 18},
      {"wealth multiple", f.play.lbwealth, "宋体", 18},
      {"wealth hint", f.play.lbfont[2], "宋体", 14.25, true},
      {"table title", f.play.Location, "宋体", 12},
      {"pool digit", f.rewards.Lb_prize[11], "MS Sans Serif", 12, true},
      {"treasure-box label", f.rewards.LbProp, "宋体", 15, true},
  });
  // The title caption sizes itself to its text in that font.
  EXPECT_EQ(t.form.frame.lcaption.label()->size(), t.form.frame.lcaption.label()->sizeHint());
}

TEST(TableLayout, ChatIconsAndTheStoreButtonEndOnTop) {
  LaidOutTable t(kLarge);
  const app::TableControls& f = t.f;
  // Front to back: imgword2, then imgword1, then Bank. Vectors compare in order, so the same three
  // stacked in another sequence fail.
  EXPECT_EQ(TopmostOf(f.Pic1, 3), (std::vector<QWidget*>{f.chat.imgword2.widget(), f.chat.imgword1.widget(),
                                                         f.rewards.Bank.widget()}));
}

TEST(TableLayoutCards, EverySeatHasThirtyEightHiddenCards) {
  LaidOutTable t(kSmall);
  t.LayOutCards(kSmall);
  for (int position = 0; position <= 4; ++position) {
    forms::ControlArray<forms::Image>& cards = t.f.cards.cardImage(position);
    // ASSERT stops the test here on a wrong count, before the loop reaches for cards that may not
    // exist.
    ASSERT_EQ(cards.Count(), 38) << position;
    for (int i = 0; i <= 37; ++i) {
      EXPECT_FALSE(cards[i].Visible) << position << " " << i;
      // Exact comparison works because the products need no rounding: 46 * 0.78125 = 35.9375 and
      // 61 * 0.78125 = 47.65625. Position 0, the own hand, must not have this size.
      const bool playSize = cards[i].Width.value() == 46 * kSmall && cards[i].Height.value() == 61 * kSmall;
      EXPECT_EQ(playSize, position > 0) << position << " " << i;
    }
  }
}

TEST(TableLayoutCards, PlayAndShowHandButtonsAreHiddenAndOff) {
  LaidOutTable t(kLarge);
  t.LayOutCards(kLarge);
  const app::TableControls& f = t.f;
  for (int i = 0; i <= 5; ++i) {
    EXPECT_FALSE(f.play.Operation[i].Visible) << i;
    EXPECT_FALSE(f.play.Operation[i].Enabled) << i;
  }
  const std::vector<std::pair<int, int>> pictures{{0, 178}, {1, 181}, {2, 184}, {3, 187}, {4, 189}, {5, 191}};
  for (auto [i, id] : pictures) EXPECT_TRUE(ShowsPicture(t.pictures, f.play.Operation[i], id)) << i;
  EXPECT_TRUE(ShowsPicture(t.pictures, f.play.tanpai_Image[0], 71));
  EXPECT_TRUE(ShowsPicture(t.pictures, f.play.tanpai_Image[1], 184));
  EXPECT_FALSE(f.play.tanpai_Image[1].Visible);
  EXPECT_TRUE(f.chat.Sysmsg[0].Visible);
  EXPECT_TRUE(f.chat.Chat.Visible);
  EXPECT_TRUE(f.ads.Bird.Visible);
}

TEST(TableLayoutCards, CameraPreviewRunsOverTheOwnSeatWithItsStripInFront) {
  // The second argument gives the table a camera, so the preview is expected to run.
  LaidOutTable t(kLarge, true);
  t.LayOutCards(kLarge);
  const app::TableControls& f = t.f;
  EXPECT_TRUE(t.video.videoDevice);
  EXPECT_TRUE(f.video.vcap1.Visible);
  EXPECT_TRUE(f.video.PicLocal[0].Visible);
  // The preview takes the place and width of Tou(0) but is 83 high, not 90. It ends at y 751 while
  // its strip starts at 742, so the two overlap and the strip has to be in front to be seen whole.
  ExpectPlace(f.video.vcap1, {10, 668, 85, 83}, "vcap1", kLarge);
  EXPECT_EQ(f.video.vcap1.PropertyValue(0x68030005), 2);
  EXPECT_EQ(f.video.vcap1.PropertyValue(0x68030004), 1);
  const QObjectList stack = f.Pic1.widget()->children();
  // A higher index among the children means nearer the front: the strip lies above the preview,
  // and the preview above Tou(0).
  EXPECT_GT(stack.indexOf(f.video.PicLocal[0].widget()), stack.indexOf(f.video.vcap1.widget()));
  EXPECT_GT(stack.indexOf(f.video.vcap1.widget()), stack.indexOf(f.seats.Tou[0].widget()));
  EXPECT_EQ(f.chat.Sysmsg[0].ListCount(), 0);
}

// Without a camera the preview stays hidden and the ticker takes the message by its one-line rule.
TEST(TableLayoutCards, WithoutACameraTheTickerSaysSo) {
  const QString message = QStringLiteral("您没有视频设备或您的视频源正在使用。");
  struct Case {
    const char* name;
    QStringList before;  // the lines of Sysmsg(0) and Sysmsg(1), empty for none
    QStringList after;
  };
  // The message goes to the upper list while that is empty, otherwise to the lower one. When both
  // hold a line, the lower line moves up and the upper one is lost: a, b becomes b, message.
  const std::vector<Case> cases{
      {"both empty", {"", ""}, {message, ""}},
      {"upper holds a line", {"a", ""}, {"a", message}},
      {"both hold a line", {"a", "b"}, {"b", message}},
  };
  for (const Case& c : cases) {
    LaidOutTable t(kLarge, false);
    for (int list = 0; list <= 1; ++list) {
      // The lines have to be there before LayOutCards, which adds the message. An empty string
      // means no item; adding it would leave a blank line that counts as one.
      if (!c.before[list].isEmpty()) t.f.chat.Sysmsg[list].AddItem(c.before[list]);
    }
    t.LayOutCards(kLarge);
    EXPECT_FALSE(t.video.videoDevice) << c.name;
    EXPECT_FALSE(t.f.video.vcap1.Visible) << c.name;
    EXPECT_FALSE(t.f.video.PicLocal[0].Visible) << c.name;
    for (int list = 0; list <= 1; ++list) {
      forms::ListBox& lines = t.f.chat.Sysmsg[list];
      EXPECT_EQ(lines.ListCount(), c.after[list].isEmpty() ? 0 : 1) << c.name << " list " << list;
      // Also runs for an empty list, where List(0) is expected to read as an empty string.
      EXPECT_EQ(lines.List(0), c.after[list]) << c.name << " list " << list;
    }
  }
}

}  // namespace
}  // namespace mainwindow
