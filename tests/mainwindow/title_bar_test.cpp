/*
 * Checks how the two title-bar buttons and the drag strip react to the mouse, on the main form of
 * a Scene. The fixture gives each button state a picture of its own colour, so a test can fire a
 * mouse event by hand and read back which state element 0 shows. The further elements stay hidden
 * and hold the pictures that are swapped into it. titleButtonsPlain covers both buttons at once: a
 * hover clears it, and moving over the strip or the bare window sets it again.
 */
#include "mainwindow/title_bar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>

#include "app/exit_form.h"
#include "mainwindow/main_form.h"
#include "platform/forms/mouse_pointer.h"
#include "support/scene.h"
#include "ui/program_windows.h"

namespace mainwindow {
namespace {

class TitleBarTest : public ::testing::Test, public Scene {
 protected:
  // c comes from the Scene base, which is constructed before the members, so bar can be bound to
  // its form here.
  TitleBarTest() : bar(c.mainForm().title) {
    SeatBesideHall(c, p.hallLink, "ab");
    // Each picture element a colour of its own: normal, hover, pressed.
    for (forms::ControlArray<forms::Image>* button : {&bar.ImgClose, &bar.ImgMin}) {
      for (int element = kTitleNormal; element <= kTitlePressed; ++element) {
        (*button)[element].Picture = Filled(element);
      }
      (*button)[0].Picture = Filled(kTitleNormal);
    }
  }

  static QPixmap Filled(int element) {
    QPixmap picture(16, 16);
    // The red value is element * 60, so colours stay distinct and valid up to element 4 (240).
    picture.fill(QColor::fromRgb(element * 60, 0, 0));
    return picture;
  }
  // Finds the state by comparing element 0's pixels with each filled picture; 0 means that none
  // matches.
  static int Shown(forms::ControlArray<forms::Image>& button) {
    const QImage shown = button[0].Picture.value().toImage();
    for (int element = kTitleNormal; element <= kTitlePressed; ++element) {
      if (shown == Filled(element).toImage()) return element;
    }
    return 0;
  }
  void Hover(forms::ControlArray<forms::Image>& button, int index = 0) {
    button.MouseMove(index, 0, 0, 0, 0);
  }

  TitleBar& bar;
};

TEST_F(TitleBarTest, ButtonsDeclaredAsTheFrameShowsThem) {
  EXPECT_EQ(bar.ImgClose[0].ToolTipText.value(), QStringLiteral("关闭"));
  EXPECT_EQ(bar.ImgMin[0].ToolTipText.value(), QStringLiteral("最小化"));
  for (forms::ControlArray<forms::Image>* button : {&bar.ImgClose, &bar.ImgMin}) {
    // 240 twips are 16 pixels at 15 twips to the pixel.
    EXPECT_EQ((*button)[0].Width.value(), 240);
    EXPECT_EQ((*button)[0].MousePointer.value(), forms::kPointerCustom);
    for (int element = kTitleNormal; element <= kTitlePressed; ++element)
      EXPECT_FALSE((*button)[element].Visible);
  }
  EXPECT_TRUE(bar.titleButtonsPlain);
}

TEST_F(TitleBarTest, HoverPressAndReleaseSwapThePictures) {
  Hover(bar.ImgClose);
  EXPECT_EQ(Shown(bar.ImgClose), kTitleHover);
  EXPECT_FALSE(bar.titleButtonsPlain);
  bar.ImgClose.MouseDown(0, 1, 0, 0, 0);
  EXPECT_EQ(Shown(bar.ImgClose), kTitlePressed);
  bar.ImgClose.MouseUp(0, 1, 0, 0, 0);
  EXPECT_EQ(Shown(bar.ImgClose), kTitleHover);
  // The release above left the hover picture, so a reaction to index 2 would show up as
  // kTitlePressed.
  bar.ImgClose.MouseDown(2, 1, 0, 0, 0);
  EXPECT_EQ(Shown(bar.ImgClose), kTitleHover) << "only element 0 reacts";
}

TEST_F(TitleBarTest, ASecondHoverWaitsForTheStripOrTheBareWindow) {
  Hover(bar.ImgClose);
  Hover(bar.ImgMin);
  EXPECT_EQ(Shown(bar.ImgClose), kTitleHover);
  EXPECT_EQ(Shown(bar.ImgMin), kTitleNormal);
  struct Case {
    const char* name;
    std::function<void()> moveOver;
  };
  const Case kCases[] = {{"the drag strip", [&] { bar.LbMove.MouseMove(0, 0, 0, 0); }},
                         {"the bare window", [&] { c.mainForm().MouseMove(0, 0, 0, 0); }}};
  // The first pass starts with ImgClose still in its hover picture, the second with both buttons
  // normal, so the reset is checked from both states.
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Hover(bar.ImgMin);
    k.moveOver();
    EXPECT_TRUE(bar.titleButtonsPlain);
    EXPECT_EQ(Shown(bar.ImgClose), kTitleNormal);
    EXPECT_EQ(Shown(bar.ImgMin), kTitleNormal);
  }
  EXPECT_EQ(bar.LbMove.MousePointer.value(), forms::kPointerArrow);
}

TEST_F(TitleBarTest, OnlyTheLeftButtonDragsAndHidesTheChat) {
  forms::Window<forms::Form> talk([this] { return std::make_unique<forms::Form>(p.clock); });
  talk.Get().Show();
  const ui::ProgramWindows windows{.Talk = &talk};
  DragByTitleBar(c.mainForm(), windows, 2, 10, 5);
  EXPECT_TRUE(talk.Shown()) << "a right-button press does nothing";
  EXPECT_EQ(bar.LbMove.MousePointer.value(), forms::kPointerDefault);
  DragByTitleBar(c.mainForm(), windows, 1, 10, 5);
  // Loaded stays true while Shown turns false: the drag hides the chat window and does not unload
  // it.
  EXPECT_TRUE(talk.Loaded());
  EXPECT_FALSE(talk.Shown());
  EXPECT_EQ(bar.LbMove.MousePointer.value(), forms::kPointerSizeAll);
}

TEST_F(TitleBarTest, CloseOpensAndClosesTheExitDialog) {
  bar.ImgClose.Click(0);
  EXPECT_TRUE(c.frmExit().Shown());
  bar.ImgClose.Click(1);
  EXPECT_TRUE(c.frmExit().Shown()) << "only element 0 reacts";
  // The same click that opened the dialog closes it when it is already shown.
  bar.ImgClose.Click(0);
  EXPECT_FALSE(c.frmExit().Shown());
}

TEST_F(TitleBarTest, MinimiseRunsTheBossKey) {
  bar.ImgMin.Click(0);
  EXPECT_EQ(c.mainForm().WindowState, forms::WindowState::Minimized);
  EXPECT_TRUE(c.window.bossKeyActive);
  EXPECT_EQ(c.window.defaultCountdown, 0);
  // Comparing the whole list also proves that no second command went to the hall.
  EXPECT_EQ(CommandsToHall(), std::vector<std::uint32_t>{platform::kScMinimize});
}

}  // namespace
}  // namespace mainwindow
