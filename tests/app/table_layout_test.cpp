/*
 * Builds the table's controls with LaidOutTable at a large or a small scale and reads back places,
 * visibility, pictures, fonts and stacking. The constructor makes the basic layout; LayOutCards is
 * a second step that the tests of the play buttons, the design fonts and the camera message call
 * themselves. Nothing is clicked here, so the values are those the player meets first.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "platform/forms/stacking.h"
#include "support/font_check.h"
#include "support/layout_places.h"
#include "support/picture_check.h"

namespace mainwindow {
namespace {

// The tournaments' labels and the props store, placed among the table's controls.
TEST(TableLayout, ScoreLabelsAndStoreButtonAtBothScales) {
  // Each entry gives the place at the large scale, then at the small one. For Bank the left edge
  // stays at 696 while the rest shrinks by 0.78125: 660 becomes 515.625, 56 becomes 43.75 and 28
  // becomes 21.875. The score label keeps its place at both scales.
  ExpectPlaces({
      {"lbl_score(4) on its template's spot",
       [](const app::TableControls& f) -> forms::Control& { return f.match.lbl_score[4]; },
       {688, 456, 161, 17},
       {688, 456, 161, 17}},
      {"Bank",
       [](const app::TableControls& f) -> forms::Control& { return f.rewards.Bank; },
       {696, 660, 56, 28},
       {696, 515.625, 43.75, 21.875}},
  });
}

TEST(TableLayout, CreatesTheSeatElementsAndHidesWhatTheGameShowsLater) {
  LaidOutTable t(kLarge);
  const app::TableControls& f = t.f;
  EXPECT_EQ(f.seats.Tou.Count(), 5);
  EXPECT_EQ(f.seats.OK.Count(), 5);
  // This array starts at 1: its upper bound is 4 like that of the five-seat arrays, but it has no
  // element 0.
  EXPECT_FALSE(f.seats.tishi.Exists(0));
  EXPECT_EQ(f.seats.tishi.UBound(), 4);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_TRUE(f.seats.Tou[i].Visible) << i;
    EXPECT_FALSE(f.seats.OK[i].Visible) << i;
    EXPECT_FALSE(f.seats.img_vip[i].Visible) << i;
    EXPECT_TRUE(f.match.lbl_score[i].Visible) << i;
    EXPECT_TRUE(f.match.lbl_score[i].Caption.value().isEmpty()) << i;
    // Seats 1 and 4 start without name, gold and level, although their Tou and score labels are
    // already visible.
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
  EXPECT_EQ(t.f.play.AnNiuState[2], -1);
  EXPECT_EQ(t.f.play.AnNiuState[3], 0);
  // Translates an index of the table's button pictures into a picture number. The other buttons in
  // the list do not belong to that set and give their numbers directly.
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
  LaidOutTable large(kLarge);
  LaidOutTable small(kSmall);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(small.f.seats.Nid[i].FontSize.value(), large.f.seats.Nid[i].FontSize.value()) << i;
    // Makes sure the large layout does not use size 8 itself; otherwise finding 8 in the small
    // layout would not show that anything shrank.
    EXPECT_NE(large.f.seats.Cash[i].FontSize.value(), 8) << i;
    EXPECT_EQ(small.f.seats.Level[i].FontSize.value(), 8) << i;
    // Seat 0 is the player's own, and its gold keeps the large font. Its level does not: Level is
    // expected at 8 for all five seats.
    const bool shrinks = i > 0;
    EXPECT_EQ(small.f.seats.Cash[i].FontSize.value() == 8, shrinks) << i;
    EXPECT_EQ(small.f.match.lbl_sort[i].FontSize.value() == 8, shrinks) << i;
  }
}

// The widgets of the table surface from the top of the stack down.
// The front-most images and labels of the surface; its windowed controls lie above them all.
std::vector<QWidget*> TopmostOf(const forms::PictureBox& surface, int count) {
  std::vector<QWidget*> top;
  // Qt keeps child widgets in stacking order with the front-most last, so the list is walked
  // backwards. Children that are no widgets or are windowed controls are passed over without
  // counting, and a surface with too few drawn controls gives a shorter list.
  const QObjectList children = surface.widget()->children();
  for (auto it = children.rbegin(); it != children.rend() && int(top.size()) < count; ++it) {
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
  // Read from the top down: imgword2 lies over imgword1, and both lie over Bank.
  EXPECT_EQ(TopmostOf(f.Pic1, 3), (std::vector<QWidget*>{f.chat.imgword2.widget(), f.chat.imgword1.widget(),
                                                         f.rewards.Bank.widget()}));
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
  // The second show-hand picture is the same one, 184, that the play button with index 2 carries.
  EXPECT_TRUE(ShowsPicture(t.pictures, f.play.tanpai_Image[1], 184));
  EXPECT_FALSE(f.play.tanpai_Image[1].Visible);
  EXPECT_TRUE(f.chat.Sysmsg[0].Visible);
  EXPECT_TRUE(f.chat.Chat.Visible);
  EXPECT_TRUE(f.ads.Bird.Visible);
}

// Without a camera the preview stays hidden and the ticker takes the message by its one-line rule.
TEST(TableLayoutCards, WithoutACameraTheTickerSaysSo) {
  const QString message = QStringLiteral("您没有视频设备或您的视频源正在使用。");
  struct Case {
    const char* name;
    QStringList before;  // the lines of Sysmsg(0) and Sysmsg(1), empty for none
    QStringList after;
  };
  // The message takes the first empty list. With both in use the lower line moves up, the upper
  // one is lost and the message goes below: a and b become b and the message.
  const std::vector<Case> cases{
      {"both empty", {"", ""}, {message, ""}},
      {"upper holds a line", {"a", ""}, {"a", message}},
      {"both hold a line", {"a", "b"}, {"b", message}},
  };
  for (const Case& c : cases) {
    // The second argument builds the table without a camera. Each case needs a fresh table because
    // the message changes the lists.
    LaidOutTable t(kLarge, false);
    for (int list = 0; list <= 1; ++list) {
      // An empty string stands for no line at all; adding it as an item would count as a line in
      // use.
      if (!c.before[list].isEmpty()) t.f.chat.Sysmsg[list].AddItem(c.before[list]);
    }
    // The camera is looked for in this step, so the lists have to be filled before it.
    t.LayOutCards(kLarge);
    EXPECT_FALSE(t.video.videoDevice) << c.name;
    EXPECT_FALSE(t.f.video.vcap1.Visible) << c.name;
    EXPECT_FALSE(t.f.video.PicLocal[0].Visible) << c.name;
    for (int list = 0; list <= 1; ++list) {
      forms::ListBox& lines = t.f.chat.Sysmsg[list];
      EXPECT_EQ(lines.ListCount(), c.after[list].isEmpty() ? 0 : 1) << c.name << " list " << list;
      // For a list without lines this relies on List(0) giving an empty string.
      EXPECT_EQ(lines.List(0), c.after[list]) << c.name << " list " << list;
    }
  }
}

}  // namespace
}  // namespace mainwindow
