/*
 * Steps the speech box through its timed fade and records the opacity after each timer event.
 * showMe sets the phrase, the place and the fade values, and the timer then does the rest: it
 * raises the opacity, holds it, lowers it, and at the end clears the phrase and moves the box away
 * according to the seat. The tests also feed in steps that would carry the opacity out of its
 * range. SetWindowAlpha is tested separately on the main window.
 */
#include "chat/speak_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chat/chat.h"
#include "support/font_check.h"
#include "support/scene.h"

namespace chat {
namespace {

class SpeakBox : public ::testing::Test, public Scene {
 protected:
  SpeakBoxForm& Box() { return c.chat().frmSpeakBox().Get(); }
  // The opacity after each timer event until the fade ends (at most 100 events).
  std::vector<int> Fade() {
    std::vector<int> steps;
    // The limit of 100 keeps a fade that does not end by itself from hanging the test.
    for (int i = 0; i < 100 && Box().tmrFadeIn.Enabled; ++i) {
      p.clock.Advance(1);
      steps.push_back(Box().Opacity);
    }
    return steps;
  }
};

TEST_F(SpeakBox, FadesInHoldsFadesOutAndLeavesTheScreen) {
  frmSpeakBox::showMe(c, 1, QStringLiteral("你好"), 200, 50, 50, 100);
  EXPECT_FALSE(Box().Visible) << "showMe does not show it";
  EXPECT_EQ(Box().labPhrase.Caption.value(), QStringLiteral("你好"));
  EXPECT_TRUE(ShowsDesignFont(Box().labPhrase, "宋体", 10.5));
  // With steps of 50 and a maximum of 200 the rise stops at 150, one step short of the maximum. It
  // stays there for five events and then falls by 50 to 0.
  EXPECT_THAT(Fade(), ::testing::ElementsAre(50, 100, 150, 150, 150, 150, 150, 100, 50, 0));
  EXPECT_FALSE(Box().tmrFadeIn.Enabled);
  EXPECT_EQ(Box().labPhrase.Caption.value(), "");
  EXPECT_EQ(Box().Left, -2 * Box().Width);
}

TEST_F(SpeakBox, TheSeatDecidesWhereItGoesAndWhereItLeaves) {
  struct Case {
    std::int16_t seat;
    bool leavesLeft;
    bool leavesUp;
  };
  for (const Case k : {Case{0, true, false}, Case{2, false, true}, Case{3, false, true}, Case{4, false, false},
                       Case{-1, false, false}}) {
    // A known starting place shows whether showMe moved the box: for seats 4 and -1 it must still
    // be at 100.
    Box().Move(100, 200);
    frmSpeakBox::showMe(c, k.seat, "x", 100, 50, 60, 0);
    const double left = Box().Left;
    const double top = Box().Top;
    Fade();
    EXPECT_FALSE(Box().tmrFadeIn.Enabled) << k.seat;
    EXPECT_EQ(Box().labPhrase.Caption.value(), "") << k.seat;
    EXPECT_EQ(Box().Left, k.leavesLeft ? -2 * Box().Width : left) << k.seat;
    EXPECT_EQ(Box().Top, k.leavesUp ? -2 * Box().Height : top) << k.seat;
    if (k.seat > 3 || k.seat < 0) {
      EXPECT_EQ(left, 100) << "not placed";
    }
  }
}

TEST_F(SpeakBox, AFadeThatWouldLeaveItsRangeEnds) {
  struct Case {
    const char* name;
    std::int16_t maximum, in, out, hold;
    std::vector<int> opacity;
  };
  // With a fade-out step of 500, the opacity would go from 60 to -440, so the fade ends with 60 as
  // its last value.
  const Case kCases[] = {
      {"fade-out step past the maximum", 100, 60, 500, 0, {60, 60}},
      {"fade-out step 0", 100, 10000, 0, 0, {100, 100, 100, 100}},
      {"fade-out step below 0", 100, 10000, -100, 0, {200, 200, 200, 200}},
      {"fade-in step 0 holds below the maximum", 100, 0, 10, 1000, {}},
  };
  for (const Case& k : kCases) {
    // Starts from an opacity that no case expects, so the values seen come from the fade itself.
    Box().Opacity = 255;
    frmSpeakBox::showMe(c, 1, "x", k.maximum, k.in, k.out, k.hold);
    const std::vector<int> steps = Fade();
    if (k.in == 0) {
      EXPECT_EQ(steps.size(), 100u) << k.name << ": runs on at opacity 0";
      EXPECT_EQ(Box().Opacity, 0) << k.name;
      // A fade-in step of 0 never gets past the rise, so the timer has to be stopped by hand.
      Box().tmrFadeIn.Enabled = false;
      continue;
    }
    EXPECT_THAT(steps, ::testing::ElementsAreArray(k.opacity)) << k.name;
    EXPECT_FALSE(Box().tmrFadeIn.Enabled) << k.name;
  }
}

TEST(SetWindowAlpha, AcceptsZeroTo255Only) {
  Scene s;
  forms::Form& window = s.c.mainForm();
  EXPECT_TRUE(SetWindowAlpha(window, 0));
  EXPECT_EQ(window.Opacity, 0);
  // A refused value returns false and leaves the opacity as it was, here 0.
  EXPECT_FALSE(SetWindowAlpha(window, 256));
  EXPECT_FALSE(SetWindowAlpha(window, -1));
  EXPECT_EQ(window.Opacity, 0);
  EXPECT_TRUE(SetWindowAlpha(window, 255));
  EXPECT_EQ(window.Opacity, 255);
}

}  // namespace
}  // namespace chat
