/*
 * Drives the zoom window for the local camera by button presses and a hand-moved clock, checking
 * its size, place, pictures and redraws. The fixture runs its tests at scales 1.0 and 0.78125 and
 * works out the expected places from the table window's own. Opening the window leaves a redraw
 * waiting on a timer, so a picture appears only once a test advances the clock. The plain tests
 * below the fixture cover that delay, closing with a redraw still pending, and the tooltips.
 */
#include "video/zoom_window.h"

#include <gtest/gtest.h>

#include "support/scene.h"
#include "ui/program_windows.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace {

using video::ZoomForm;

// The expected places use fractions such as 0.05 and 0.07 of the table window, which floating
// point cannot hold exactly, so a hundredth of slack is allowed.
constexpr double kTolerance = 0.01;

struct Place {
  double left, top, width, height;
};

// Uses EXPECT and not ASSERT, so one wrong edge does not hide the other three.
void ExpectPlace(const forms::Control& c, Place want, const std::string& what) {
  EXPECT_NEAR(c.Left, want.left, kTolerance) << what;
  EXPECT_NEAR(c.Top, want.top, kTolerance) << what;
  EXPECT_NEAR(c.Width, want.width, kTolerance) << what;
  EXPECT_NEAR(c.Height, want.height, kTolerance) << what;
}

class ZoomWindowTest : public ::testing::TestWithParam<float> {
 protected:
  ZoomForm& Open() {
    video::ToggleZoom(s.c, video::kLocalZoom);
    return s.c.video().zoomWindows()[video::kLocalZoom].Get();
  }
  // Button 0 closes the window, 1 goes a step larger and 2 a step smaller.
  void Press(int button) { s.c.video().zoomWindows()[video::kLocalZoom].Get().ImgCmd.Click(button); }
  bool RedrawDue() { return s.c.video().controls().Timer_Zoom.Enabled; }

  // The same parameter scales the expected numbers and builds the scene, so the two cannot drift
  // apart.
  float S = GetParam();
  Scene s{GetParam()};
};

// Each step: its size, frame picture, view and buttons, placed beside the table window's centre
// (a large window near the lower left corner of the screen).
TEST_P(ZoomWindowTest, TheThreeStepsSizeAndPlaceTheWindow) {
  const forms::Form& table = s.c.mainForm();
  const double L = table.Left, T = table.Top, W = table.Width, H = table.Height;
  // The frame pictures for the reduced scale are numbered three higher: the normal step shows 870
  // + 1 = 871 at full scale and 874 at the smaller one.
  const int offset = S < 1.0f ? 3 : 0;
  ZoomForm& f = Open();
  // Sizes, view and button top are passed unscaled and multiplied by S here, but the button lefts
  // must come already scaled. Small and normal windows are centred on the table, then moved left
  // by a fifth of its width and down by a fifth of its height. The large one sits 5% of the width
  // in from the table's left, with its top worked out from H alone, without T.
  const auto expectStep = [&](const char* step, double w, double h, int picture, Place view,
                              std::array<double, 3> lefts, double bw, double bh, double top, bool large) {
    SCOPED_TRACE(step);
    ExpectPlace(f, {large ? L + 0.05 * W : L + (W - w * S) / 2 - 0.2 * W,
                    large ? H - h * S - 0.07 * H : T + (H - h * S) / 2 + 0.2 * H, w * S, h * S},
                "window");
    EXPECT_TRUE(s.ShowsPicture(f, 870 + picture + offset));
    ExpectPlace(f.vshow1, {view.left * S, view.top * S, view.width * S, view.height * S}, "view");
    for (int i = 0; i <= 2; ++i) {
      ExpectPlace(f.ImgCmd[i], {lefts[i], top * S, bw * S, bh * S}, "button " + std::to_string(i));
    }
  };
  // The load step's buttons end where the view ends, half a button apart.
  const double w0 = 225 * S;
  // The view ends at 150 + 3840 = 3990, which is 4140 - 150. Button 0 therefore starts at 3990 -
  // 225 = 3765, and each next one lies 1.5 button widths, 337.5, further left.
  expectStep("opened", 4140, 3225, 1, {150, 240, 3840, 2880},
             {4140 * S - 150 * S - w0, 4140 * S - 150 * S - 2.5 * w0, 4140 * S - 150 * S - 4 * w0}, 225, 240, 0,
             false);
  // Plain numbers guard the formulas above against a shared slip: 3990 - 2.5 * 225 = 3427.5 and
  // 3990 - 4 * 225 = 3090.
  if (S == 1.0f) {
    EXPECT_NEAR(f.ImgCmd[1].Left, 3427.5, kTolerance);
    EXPECT_NEAR(f.ImgCmd[2].Left, 3090, kTolerance);
  }
  Press(2);
  const double ws = 150 * S;
  // At full scale this is 2625 - 150 - 80 = 2395; the gap of 60 then puts the others at 2185 and
  // 1975.
  const double small0 = 2625 * S - ws - 80 * S;
  expectStep("small", 2625, 2070, 0, {110, 230, 2400, 1800},
             {small0, small0 - ws - 60 * S, small0 - 2 * ws - 120 * S}, 150, 160, 30, false);
  Press(1);
  // Coming back to the normal step gives button lefts of 3750, 3380 and 3000, not the 3765, 3427.5
  // and 3090 of a freshly opened window. Size, view and frame picture are the same.
  expectStep("normal", 4140, 3225, 1, {150, 240, 3840, 2880}, {3750 * S, 3380 * S, 3000 * S}, 225, 240, 0,
             false);
  Press(1);
  const double wl = 337.5 * S;
  // 6510 - 337.5 - 150 = 6022.5, and a pitch of 337.5 + 60 = 397.5 leads to 5625 and 5227.5.
  const double large0 = 6510 * S - wl - 150 * S;
  expectStep("large", 6510, 5115, 2, {240, 480, 6000, 4500},
             {large0, large0 - wl - 60 * S, large0 - 2 * wl - 120 * S}, 337.5, 360, 80, true);
  if (S == 1.0f) {
    EXPECT_NEAR(f.ImgCmd[0].Left, 6022.5, kTolerance);
    EXPECT_NEAR(f.ImgCmd[2].Left, 5227.5, kTolerance);
  }
}

// Past either end a press changes nothing: no size, no place, no redraw.
TEST_P(ZoomWindowTest, EndsOfTheStepsIgnoreThePress) {
  ZoomForm& f = Open();
  for (const int toEnd : {1, 2}) {
    // From the normal step, or from the large one, two presses reach the end.
    Press(toEnd);
    Press(toEnd);
    // Lets any pending redraw run out first, so a timer found running later could only come from
    // the press under test.
    s.p.clock.Advance(100);
    ASSERT_FALSE(RedrawDue());
    // A left set by hand would be overwritten if the ignored press still placed the window.
    f.Left = 15;
    const double width = f.Width;
    Press(toEnd);
    EXPECT_EQ(f.Width, width) << toEnd;
    EXPECT_EQ(f.Left, 15) << toEnd;
    EXPECT_FALSE(RedrawDue()) << toEnd;
  }
}

INSTANTIATE_TEST_SUITE_P(BothScales, ZoomWindowTest, ::testing::Values(1.0f, 0.78125f));

// Opening draws the last frame once, 100 ms later; a redraw due after the window closed loads
// nothing again.
TEST(ZoomRedrawTest, OneRedrawOfTheLastFrameIntoAnOpenWindowOnly) {
  Scene s;
  // The frame arrives before the window opens, so the redraw has to use the stored last frame and
  // not a new one.
  const QByteArray frame = s.p.camera.Deliver();
  video::ToggleZoom(s.c, video::kLocalZoom);
  ZoomForm& f = s.c.video().zoomWindows()[video::kLocalZoom].Get();
  EXPECT_TRUE(f.vshow1.Shown().isNull());
  // Stopping at 99 and then adding 1 pins the delay from both sides.
  s.p.clock.Advance(99);
  EXPECT_TRUE(f.vshow1.Shown().isNull());
  s.p.clock.Advance(1);
  EXPECT_EQ(f.vshow1.Shown().size(), QSize(160, 120));
  EXPECT_FALSE(s.c.video().controls().Timer_Zoom.Enabled);

  // Changes the step and closes at once, before the clock can move, so a redraw set off by the
  // step falls due with no window there.
  f.ImgCmd.Click(1);
  f.ImgCmd.Click(0);
  EXPECT_FALSE(s.c.video().zoomWindows()[video::kLocalZoom].Loaded());
  s.p.clock.Advance(100);
  // Asks Loaded() and not Get(), because Get() hands out a window even when nothing opened it, as
  // the tooltip test relies on.
  EXPECT_FALSE(s.c.video().zoomWindows()[video::kLocalZoom].Loaded());
  EXPECT_EQ(s.c.video().state.ZoomWindowIndex, 0) << "closing keeps the index";
}

TEST(ZoomRedrawTest, ARedrawBeforeTheFirstFrameShowsNothing) {
  Scene s;
  video::ToggleZoom(s.c, video::kLocalZoom);
  s.p.clock.Advance(100);
  EXPECT_TRUE(s.c.video().zoomWindows()[video::kLocalZoom].Get().vshow1.Shown().isNull());
}

// The zoom button toggles the window; minimising the table window closes it too.
TEST(ZoomRedrawTest, TheZoomButtonTogglesAndMinimisingCloses) {
  Scene s;
  // Refers to the holder and not to the form inside it, so it stays usable while the form is
  // loaded and unloaded.
  forms::Window<ZoomForm>& local = s.c.video().zoomWindows()[video::kLocalZoom];
  s.c.video().controls().ImCmd.Click(1);
  EXPECT_TRUE(local.Shown());
  EXPECT_TRUE(local.Get().Topmost());
  s.c.video().controls().ImCmd.Click(1);
  EXPECT_FALSE(local.Loaded());

  // Opens the window again, since the second click closed it and the popup unloading needs
  // something to close.
  s.c.video().controls().ImCmd.Click(1);
  ui::UnloadVisiblePopups(s.c.programWindows());
  EXPECT_FALSE(local.Loaded());
}

TEST(ZoomRedrawTest, OnlyTheOwnWindowCarriesTooltips) {
  Scene s;
  const QString tips[] = {QStringLiteral("关闭"), QStringLiteral("放大"), QStringLiteral("缩小")};
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(s.c.video().zoomWindows()[video::kLocalZoom].Get().ImgCmd[i].ToolTipText.value(), tips[i]);
    EXPECT_TRUE(s.c.video().zoomWindows()[2].Get().ImgCmd[i].ToolTipText.value().isEmpty());
  }
}

}  // namespace
