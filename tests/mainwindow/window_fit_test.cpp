/*
 * Fits the main window to screens of several sizes and compares the resulting positions, pictures
 * and fonts. Apart from the wood bar test, each test builds the form with the controls on its Pic1
 * surface, calls FitTableWindow with a screen size and reads the controls back. The window, Pic1
 * and the title bar are measured in twips, 15 to a pixel, the pictures on Pic1 in pixels. The fit
 * stores its scale in WindowFlags, and ShowTableTitle takes those flags afterwards, so it has to
 * run after the fit.
 */
#include "mainwindow/window_fit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <optional>
#include <utility>
#include <vector>

#include "chat/chat_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/settings_window.h"
#include "mainwindow/skin_frame.h"
#include "platform/forms/drawn_picture.h"
#include "support/event_helpers.h"
#include "support/fake_platform.h"
#include "table/player/play_controls.h"
#include "ui/table_design_pictures.h"
#include "ui/window_flags.h"
#include "video/video_controls.h"

namespace {

using mainwindow::MainForm;

// 800 / 1024 and 600 / 768 both give 0.78125. That is 25 / 32, which binary floating point holds
// exactly, so products such as 340 * 0.78125 = 265.625 can be compared without a tolerance of
// their own.
constexpr float kSmall = 0.78125f;

// The unit is that of the control being compared: twips for the window, Pic1 and the title bar,
// pixels for the pictures on Pic1.
struct Rect {
  double left, top, width, height;
};

// Uses EXPECT rather than ASSERT, so one run reports each side that is off, with the control's
// name.
void ExpectRect(const forms::Control& control, const Rect& r, const char* name) {
  EXPECT_DOUBLE_EQ(control.Left.value(), r.left) << name;
  EXPECT_DOUBLE_EQ(control.Top.value(), r.top) << name;
  EXPECT_DOUBLE_EQ(control.Width.value(), r.width) << name;
  EXPECT_DOUBLE_EQ(control.Height.value(), r.height) << name;
}

// A table window as start-up finds it, with its frame skin.
struct Window {
  // The body runs after all members are built, so the form already exists when it gets its skin.
  Window() { form.frame.Skin.Picture = mainwindow::SkinPicture(); }
  // Members are built in the order written: the form needs the clock and HTTP client of p, the
  // controls need form.Pic1, and lent needs the controls. Moving one above what it uses would read
  // a member that is not constructed yet.
  FakePlatform p;
  MainForm form{p.clock, p.http};
  video::VideoControls video{form.Pic1, p.camera};
  table::PlayControls play{form.Pic1};
  chat::ChatControls chat{form.Pic1};
  mainwindow::FittedControls lent{chat.Sysmsg, play.imgBaopai, play.jiaopaoImage, video.P2PSocket1};
  ui::WindowFlags flags;
};

// The window and the table surface in twips for each kind of screen, and the painted frame.
TEST(WindowFitTest, TheWindowFitsTheScreenAndFramesWhatIsLeftOver) {
  struct Case {
    platform::ScreenSize screen;
    Rect window;
    Rect pic1;
    float scale;
    // The width the frame was last painted for, none when it is not painted.
    std::optional<double> framedWidth;
  };
  // Read from a form that has not been fitted, because the fit changes Width.
  const double designWidth = Window().form.Width.value();
  // With room on both sides the window is the table plus a border: 8 + 1024 + 8 = 1040 pixels
  // (15600 twips) wide and 20 + 768 + 8 = 796 pixels (11940 twips) high. Width and height are
  // settled separately: 1000 x 800 keeps the full framed height but takes the screen's 1000 pixels
  // of width, and 1280 x 720 does the reverse. One short side is enough to bring both scales down
  // to 0.78125.
  const std::vector<Case> cases = {
      {{1024, 768}, {0, 0, 15360, 11520}, {0, 0, 15360, 11520}, 1.0f, std::nullopt},
      {{1280, 1024}, {0, 0, 15600, 11940}, {120, 300, 15360, 11520}, 1.0f, 15600},
      {{1000, 800}, {0, 0, 15000, 11940}, {0, 300, 15000, 11520}, kSmall, designWidth},
      {{1280, 720}, {0, 0, 15600, 10800}, {120, 0, 15360, 10800}, kSmall, 15600},
      {{800, 600}, {0, 0, 12000, 9000}, {0, 0, 12000, 9000}, kSmall, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.screen.width << " x " << k.screen.height);
    Window w;
    // Taken before the fit, which moves the button when it paints a frame.
    const double designCloseLeft = w.form.title.ImgClose[0].Left.value();
    mainwindow::FitTableWindow(w.form, w.lent, w.flags, k.screen);
    ExpectRect(w.form, k.window, "window");
    ExpectRect(w.form.Pic1, k.pic1, "Pic1");
    EXPECT_EQ(w.flags.ScaleX, k.scale);
    EXPECT_EQ(w.flags.ScaleY, k.scale);
    const forms::Image& close = w.form.title.ImgClose[0];
    // Without a frame the form has no picture and the close button keeps its design place, so the
    // offsets below do not apply.
    if (!k.framedWidth) {
      EXPECT_TRUE(w.form.Picture.value().isNull());
      EXPECT_DOUBLE_EQ(close.Left.value(), designCloseLeft);
      continue;
    }
    // The button is set from the width the frame was painted for, which is not always the
    // window's: the 1000 x 800 row expects the design width here although the window is 15000
    // twips wide.
    EXPECT_DOUBLE_EQ(close.Left.value(), *k.framedWidth - close.Width.value() - 70);
    EXPECT_DOUBLE_EQ(close.Top.value(), 25);
    const forms::Image& minimise = w.form.title.ImgMin[0];
    EXPECT_DOUBLE_EQ(minimise.Left.value(), close.Left.value() - minimise.Width.value() - 30);
    // The drag strip starts at 290 and ends where the minimise button begins, so it never overlaps
    // a button.
    ExpectRect(w.form.title.LbMove, {290, 0, minimise.Left.value() - 290, close.Height.value() + 50},
               "LbMove");
  }
}

// A new table window holds none of its felts nor the skin: the fit paints the surface's felt (the
// skin only for a frame), the settings window's backgrounds are painted at their switch, and each
// shows the picture the window is designed with.
TEST(WindowFitTest, DesignPicturesArePaintedWhenFirstShown) {
  using ui::Cloth;
  using ui::TableFelt;
  // The framed 1280 x 1024 row expects the same felt as 1024 x 768, since a larger screen adds a
  // border and does not enlarge the table.
  const struct {
    platform::ScreenSize screen;
    QImage felt;
    bool framed;
  } cases[] = {
      {{1024, 768}, TableFelt(1024, 768).toImage(), false},
      {{1280, 1024}, TableFelt(1024, 768).toImage(), true},
      {{800, 600}, TableFelt(800, 600).toImage(), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.screen.width << " x " << k.screen.height);
    // Builds the parts one by one instead of using Window, whose constructor already fills the
    // skin that must be empty here.
    FakePlatform p;
    MainForm form{p.clock, p.http};
    const forms::PictureBox* felts[] = {&form.Pic1, &form.Pic2, &form.pic3, &form.pic4};
    for (const forms::PictureBox* box : felts) EXPECT_TRUE(box->Picture.value().isNull());
    EXPECT_TRUE(form.frame.Skin.Picture.value().isNull());

    video::VideoControls video{form.Pic1, p.camera};
    table::PlayControls play{form.Pic1};
    chat::ChatControls chat{form.Pic1};
    ui::WindowFlags flags;
    mainwindow::FitTableWindow(form, {chat.Sysmsg, play.imgBaopai, play.jiaopaoImage, video.P2PSocket1}, flags,
                               k.screen);
    EXPECT_EQ(form.Pic1.Picture.value().toImage(), k.felt);
    EXPECT_EQ(form.frame.Skin.Picture.value().isNull(), !k.framed);
    if (k.framed) {
      EXPECT_EQ(form.frame.Skin.Picture.value().toImage(), mainwindow::SkinPicture().toImage());
    }
    EXPECT_TRUE(form.pic3.Picture.value().isNull());
    EXPECT_TRUE(form.pic4.Picture.value().isNull());
    // The colour switch is compared with 1024 x 768 felts, so the row at the small scale stops
    // here.
    if (flags.ScaleX < 1.0f) continue;

    for (const Cloth cloth : {Cloth::Blue, Cloth::Green}) {
      mainwindow::PaintTableColour({form.Pic1, form.pic3, form.pic4}, cloth == Cloth::Blue);
      const QImage felt = TableFelt(1024, 768, cloth).toImage();
      // QImage equality also compares the pixel format, so the shown picture is converted to the
      // felt's format first.
      EXPECT_EQ(form.Pic1.Picture.value().toImage().convertToFormat(felt.format()), felt);
    }
    EXPECT_TRUE(form.pic3.Picture.value().isNull() && form.pic4.Picture.value().isNull())
        << "a background is painted for its switch and not kept";
  }
}

// A wood bar is one column repeated across its whole width, gold at its top and bottom rows, however
// wide it is beside the strip its drawing holds.
TEST(WindowFitTest, AWoodBarRepeatsItsFirstColumnAcrossItsWholeWidth) {
  // The last size is the narrowest case: with a width of 1 the inner loop below has nothing to
  // compare, and only the colours of rows 0, 2 and 4 are checked.
  const QSize sizes[] = {{1024, 96}, {1024, 117}, {342, 92}, {32, 39}, {33, 33}, {1, 5}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const QImage bar = forms::DrawnPicture(size, ui::WoodBarDrawing(size)).toImage();
    ASSERT_EQ(bar.size(), size);
    EXPECT_EQ(bar.pixelColor(0, 0), QColor(0xf0, 0xc8, 0x50));
    EXPECT_EQ(bar.pixelColor(0, size.height() - 1), QColor(0xf0, 0xc8, 0x50));
    EXPECT_NE(bar.pixelColor(0, size.height() / 2), QColor(0xf0, 0xc8, 0x50));
    // Differing pixels are counted and checked once, since an expectation for each pixel could
    // print over a hundred thousand failures for one bar.
    int unlike = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 1; x < size.width(); ++x) unlike += bar.pixel(x, y) != bar.pixel(0, y);
    }
    EXPECT_EQ(unlike, 0);
  }
}

TEST(WindowFitTest, TheFullFrameMatchesTheDesignedTitleBarAndSkin) {
  Window w;
  mainwindow::FitTableWindow(w.form, w.lent, w.flags, {1280, 1024});
  EXPECT_DOUBLE_EQ(w.form.title.ImgClose[0].Left.value(), 15290);
  EXPECT_DOUBLE_EQ(w.form.title.ImgMin[0].Left.value(), 15020);
  // The strip's width is 15020 - 290 = 14730, and its height is the button's 240 plus 50.
  ExpectRect(w.form.title.LbMove, {290, 0, 14730, 290}, "LbMove");
  EXPECT_EQ(w.form.frame.lcaption.ForeColor.value(), 0xFFFFFFu);
  // The window's own paint, without its controls.
  QImage painted(w.form.widget()->size(), QImage::Format_RGB32);
  w.form.widget()->render(&painted, {}, {}, QWidget::DrawWindowBackground);
  const QImage skin = w.form.frame.Skin.Picture.value().toImage();
  // In pixels the window is 15600 / 15 = 1040 by 11940 / 15 = 796. The sizes must agree before
  // single pixels are read at the far corner.
  ASSERT_EQ(painted.size(), QSize(1040, 796));
  EXPECT_EQ(painted.pixel(0, 0), skin.pixel(0, 0));
  // The window's right edge comes from column 45 of the skin and its bottom edge from row 219,
  // while the middle of the top edge matches the skin at (10, 10).
  EXPECT_EQ(painted.pixel(1039, 0), skin.pixel(45, 0));
  EXPECT_EQ(painted.pixel(1039, 795), skin.pixel(45, 219));
  EXPECT_EQ(painted.pixel(520, 10), skin.pixel(10, 10));
}

// On a screen larger than the table the strip above it shows the icon, the caption and the two
// buttons, each whole inside the strip; the pointer reaches the buttons and their tooltips.
TEST(WindowFitTest, TheTitleStripShowsItsControlsOnALargeScreen) {
  Window w;
  mainwindow::FitTableWindow(w.form, w.lent, w.flags, {1280, 1024});
  w.form.Visible = true;
  // Lets the pending show and layout events run, so that the geometry and childAt calls below see
  // the window as displayed.
  RunEventsFor(10);
  QWidget* window = w.form.widget();
  // The strip is whatever lies above the table surface, here 300 / 15 = 20 pixels.
  const QRect strip(0, 0, window->width(), w.form.Pic1.widget()->y());
  ASSERT_GT(strip.height(), 0);
  mainwindow::WindowFrameControls& frame = w.form.frame;
  mainwindow::TitleBar& bar = w.form.title;
  const std::vector<std::pair<const char*, forms::Control*>> controls = {{"ImgIcon", &frame.ImgIcon},
                                                                         {"lcaption", &frame.lcaption},
                                                                         {"ImgMin", &bar.ImgMin[0]},
                                                                         {"ImgClose", &bar.ImgClose[0]}};
  for (const auto& [name, control] : controls) {
    const QRect shown = control->widget()->geometry();
    EXPECT_TRUE(control->Visible) << name;
    EXPECT_FALSE(shown.isEmpty()) << name;
    EXPECT_TRUE(strip.contains(shown)) << name;
  }
  ASSERT_FALSE(w.form.Icon.value().isNull());
  EXPECT_EQ(frame.ImgIcon.Picture.value().toImage(), w.form.Icon.value().toImage());
  const QLabel* caption = frame.lcaption.label();
  EXPECT_EQ(caption->text(), QStringLiteral("Pelsa逮Tolvek"));
  // The label must be at least as wide and as high as its text in its own font, otherwise the
  // caption would be cut off.
  EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
  EXPECT_GE(caption->height(), caption->fontMetrics().height());
  for (forms::ControlArray<forms::Image>* button : {&bar.ImgClose, &bar.ImgMin}) {
    forms::Image& shown = (*button)[0];
    EXPECT_FALSE(shown.Picture.value().isNull());
    EXPECT_EQ(shown.Picture.value().toImage(), (*button)[mainwindow::kTitleNormal].Picture.value().toImage());
    EXPECT_FALSE(shown.widget()->toolTip().isEmpty());
    // childAt returns the topmost visible child at that point, so a control lying over the button
    // would be found in its place.
    EXPECT_EQ(window->childAt(shown.widget()->geometry().center()), shown.widget())
        << "under another control";
  }
  // QRect::right() is the last column inside the rectangle, so a strict comparison with the next x
  // means that no column is shared. The 30 twips between the two buttons come to 2 pixels.
  EXPECT_LT(caption->geometry().right(), bar.ImgMin[0].widget()->x());
  EXPECT_LT(bar.ImgMin[0].widget()->geometry().right(), bar.ImgClose[0].widget()->x());
}

// Where the table surface covers the title bar (no frame above it), the bar lies under the surface:
// nothing of it shows or takes the pointer.
TEST(WindowFitTest, WhereTheTableCoversTheTitleBarItLiesUnderTheTable) {
  // 1280 x 720 belongs here although its frame is painted: the height has nothing to spare, so
  // Pic1 starts at 0 and covers the title bar.
  for (const platform::ScreenSize screen :
       {platform::ScreenSize{1024, 768}, platform::ScreenSize{800, 600}, platform::ScreenSize{1280, 720}}) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    Window w;
    mainwindow::FitTableWindow(w.form, w.lent, w.flags, screen);
    w.form.Visible = true;
    RunEventsFor(10);
    QWidget* surface = w.form.Pic1.widget();
    mainwindow::TitleBar& bar = w.form.title;
    const std::vector<std::pair<const char*, forms::Control*>> controls = {
        {"ImgClose", &bar.ImgClose[0]}, {"ImgMin", &bar.ImgMin[0]}, {"lcaption", &w.form.frame.lcaption}};
    for (const auto& [name, control] : controls) {
      const QRect shown = control->widget()->geometry();
      // An empty rectangle has no real centre, so the hit test below would prove nothing about the
      // control.
      ASSERT_FALSE(shown.isEmpty()) << name;
      QWidget* top = w.form.widget()->childAt(shown.center());
      // childAt may return a control standing on the surface instead of the surface itself, and
      // both mean that the title bar is covered.
      EXPECT_TRUE(top == surface || surface->isAncestorOf(top)) << name;
    }
  }
}

// The frame pictures of the table surface in its pixels, at both scales.
TEST(WindowFitTest, TheSurfaceFrameIsPlacedAtBothScales) {
  struct Case {
    platform::ScreenSize screen;
    Rect rightBar;
    Rect rightOrnament;
    double name2Left;
    double calledCardTop, calledCardLeft;
  };
  const float s = kSmall;
  // The right bar ends at the table's edge: 1024 - 340 = 684 at full size, 800 - 265.625 = 534.375
  // at the small scale. Not every place is the large one multiplied: the called card's top is 151
  // at full size but 167 * 0.78125 = 130.46875 at the small scale, where plain scaling would give
  // about 118. A change to one layout therefore needs its own check in the other.
  const std::vector<Case> cases = {
      {{1280, 1024}, {684, 0, 340, 96}, {938, 300, 85, 86}, 900, 151, 955},
      {{800, 600},
       {800 - 340 * s, 0, 340 * s, 96 * s},
       {938 * s, 300 * s, 85 * s, 86 * s},
       868 * s,
       95 * s + 72 * s,
       940 * s + 21 * s},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.screen.width);
    Window w;
    mainwindow::FitTableWindow(w.form, w.lent, w.flags, k.screen);
    const float scale = w.flags.ScaleX;
    ui::TableBars& bars = w.form.bars;
    ExpectRect(bars.img_RDinglan, k.rightBar, "img_RDinglan");
    ExpectRect(bars.ImageMR, k.rightOrnament, "ImageMR");
    ExpectRect(bars.img_LDinglan, {0, 0, 342 * scale, 96 * scale}, "img_LDinglan");
    ExpectRect(bars.img_MDinglan, {342 * scale, 0, 342 * scale, 92 * scale}, "img_MDinglan");
    // Pic1's height is in twips and the bar's in pixels, hence the division: the bar ends at 768
    // or 600, the bottom of the surface.
    EXPECT_DOUBLE_EQ(bars.imgDilan.Top.value() + bars.imgDilan.Height.value(),
                     w.form.Pic1.Height.value() / 15);
    EXPECT_DOUBLE_EQ(bars.name2.Left.value(), k.name2Left);
    // The name ends 2 scaled pixels above 300: at 298 in the large layout and 232.8125 in the
    // small one.
    EXPECT_DOUBLE_EQ(bars.name1.Top.value() + bars.name1.Height.value(), 300 * scale - 2 * scale);
    EXPECT_DOUBLE_EQ(w.play.jiaopaoImage.Top.value(), k.calledCardTop);
    EXPECT_DOUBLE_EQ(w.play.jiaopaoImage.Left.value(), k.calledCardLeft);
    EXPECT_TRUE(w.play.imgBaopai.Visible);
    EXPECT_FALSE(bars.img_old_RDinglan.Visible);
  }
  // A separate window for values pinned only at the small scale: bars as wide as the whole
  // 800-pixel table and fonts of size 9.
  Window small;
  mainwindow::FitTableWindow(small.form, small.lent, small.flags, {800, 600});
  EXPECT_DOUBLE_EQ(small.form.bars.imgDilan.Width.value(), 800);
  EXPECT_DOUBLE_EQ(small.form.bars.imgDinglan.Width.value(), 800);
  EXPECT_EQ(small.chat.Sysmsg[0].FontSize.value(), 9);
  EXPECT_EQ(small.form.bars.name2.FontSize.value(), 9);
}

TEST(WindowFitTest, ALongTableTitleTakesASmallerFont) {
  struct Case {
    platform::ScreenSize screen;
    QString title;
    double fontSize;
  };
  // Taken from a window that has not been fitted, because the expected sizes at the large scale
  // are relative to the designed font.
  const double design = Window().play.Location.FontSize.value();
  // The limit lies between ten and eleven characters: ten keep the size, eleven lose 2 points. The
  // small scale starts from 10 instead of the design size, so its long title gets 8.
  const std::vector<Case> cases = {
      {{1024, 768}, QStringLiteral("十个字的桌子名字一二"), design},
      {{1024, 768}, QStringLiteral("十一个字的桌子名字一二"), design - 2},
      {{800, 600}, QStringLiteral("1号桌"), 10},
      {{800, 600}, QStringLiteral("十一个字的桌子名字一二"), 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.title.toStdString());
    Window w;
    mainwindow::FitTableWindow(w.form, w.lent, w.flags, k.screen);
    mainwindow::ShowTableTitle(w.play.Location, w.flags, k.title);
    // Only the font gives way; the title itself is shown whole.
    EXPECT_EQ(w.play.Location.Caption.value(), k.title);
    EXPECT_EQ(w.play.Location.FontSize.value(), k.fontSize);
  }
}

}  // namespace
