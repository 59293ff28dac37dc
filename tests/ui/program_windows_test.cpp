/*
 * Checks how the program's windows are put away on a minimise and on the boss key, and how the
 * boss key flags are ended afterwards. Each window is a Popup around a forms::Window, and a
 * ProgramWindows struct of pointers hands them to the functions under test. The tests look at
 * Loaded and Shown separately, because a window can be hidden and still hold its form, while an
 * unloaded one has lost it.
 */
#include "ui/program_windows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/window.h"
#include "support/fake_platform.h"

namespace ui {
namespace {

using ::testing::ElementsAre;

// A program-wide window of a test: any form, counting its loads.
struct Popup {
  // The loader captures this and the clock by reference, so a Popup has to stay at its address and
  // the clock has to outlive it. It runs when a form is created, so loads goes up again if a
  // window is unloaded and reopened.
  explicit Popup(platform::Clock& clock)
      : window([this, &clock] {
          ++loads;
          return std::make_unique<forms::Form>(clock);
        }) {}
  void Open() { window.Get().Show(); }
  bool Loaded() const { return window.Loaded(); }
  bool Shown() const { return window.Shown(); }

  forms::Window<forms::Form> window;
  int loads = 0;
};

TEST(BossKeyState, RestoringWithoutABossKeyOnlyCountsTheTurnsAfresh) {
  struct Case {
    const char* name;
    bool bossKeyActive;
    int wantCountdown;
    bool wantFlags;
  };
  const Case kCases[] = {{"after a boss key", true, 15, false}, {"after a plain minimise", false, 8, true}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    WindowFlags flags{
        .defaultCountdown = 8, .bossKeyShown = true, .bossKeyActive = k.bossKeyActive, .bossKeyFlag = true};
    int timeoutCount = 2;
    // With bossKeyActive true the countdown goes from 8 to 15 and both flags fall; with it false
    // the countdown stays 8 and both flags stay set. The turn count falls from 2 to 0 either way.
    EndBossKeyState(flags, timeoutCount);
    EXPECT_EQ(flags.defaultCountdown, k.wantCountdown);
    EXPECT_EQ(flags.bossKeyShown, k.wantFlags);
    EXPECT_EQ(flags.bossKeyFlag, k.wantFlags);
    EXPECT_FALSE(flags.bossKeyActive);
    EXPECT_EQ(timeoutCount, 0);
  }
}

// The popups by name, on the test's own windows.
class Popups : public ::testing::Test {
 protected:
  ProgramWindows Windows() {
    return {.ChuPai = &chuPai.window,
            .frmExit = &exit.window,
            .Hero = &hero.window,
            .huifu = &huifu.window,
            .Information = &information.window,
            .rule = &rule.window,
            .Score = &score.window,
            .Talk = &talk.window,
            .VosSet = &vosSet.window};
  }

  // Declared before the popups because they take its clock: members are built in this order and
  // destroyed in reverse.
  FakePlatform p;
  Popup chuPai{p.clock}, exit{p.clock}, hero{p.clock}, huifu{p.clock}, information{p.clock}, rule{p.clock},
      score{p.clock}, talk{p.clock}, vosSet{p.clock};
};

TEST_F(Popups, MinimisingUnloadsTheVisibleOnesAndLeavesHiddenOnesAlone) {
  rule.Open();
  hero.Open();
  talk.Open();
  talk.window.HideIfLoaded();
  UnloadVisiblePopups(Windows());
  EXPECT_FALSE(rule.Loaded());
  EXPECT_FALSE(hero.Loaded());
  EXPECT_TRUE(talk.Loaded()) << "hidden, so not touched";
  EXPECT_FALSE(score.Loaded()) << "asking loads nothing";
}

TEST_F(Popups, MinimisingUnloadsTheSpeechBoxRightAfterThePicker) {
  Popup picker{p.clock}, speakBox{p.clock};
  ProgramWindows w = Windows();
  w.frmBiaoqing = &picker.window;
  w.frmSpeakBox = &speakBox.window;
  std::vector<std::string> order;
  // Opened in a different order from the one expected below, so the result shows the order
  // UnloadVisiblePopups follows and not the order of opening.
  const std::pair<Popup*, const char*> kNamed[] = {
      {&exit, "frmExit"}, {&speakBox, "frmSpeakBox"}, {&picker, "frmBiaoqing"}, {&chuPai, "ChuPai"}};
  for (const auto& [popup, name] : kNamed) {
    popup->Open();
    popup->window.Get().Unload = [&order, name = name] { order.push_back(name); };
  }
  UnloadVisiblePopups(w);
  EXPECT_THAT(order, ElementsAre("ChuPai", "frmBiaoqing", "frmSpeakBox", "frmExit"));
}

TEST_F(Popups, TheBossKeyHidesTheChatAndUnloadsTheSettingsExceptThroughTheHiddenPicture) {
  struct Case {
    BossKeyVersion version;
    bool settingsStayLoaded;
  };
  for (const Case& k : {Case{BossKeyVersion::TableWindow, false}, Case{BossKeyVersion::TableSurface, false},
                        Case{BossKeyVersion::HiddenPicture, true}}) {
    SCOPED_TRACE(static_cast<int>(k.version));
    for (Popup* popup : {&chuPai, &exit, &hero, &huifu, &information, &score, &talk, &vosSet}) popup->Open();
    PutAwayPopupsForBossKey(Windows(), k.version);
    for (Popup* popup : {&talk, &huifu, &hero, &score}) {
      EXPECT_TRUE(popup->Loaded() && !popup->Shown());
    }
    for (Popup* popup : {&information, &exit, &chuPai}) EXPECT_FALSE(popup->Loaded());
    EXPECT_EQ(vosSet.Loaded(), k.settingsStayLoaded);
    EXPECT_FALSE(vosSet.Shown());
  }
  // Three rounds open talk, but hiding keeps its form, so only the first round loads one.
  EXPECT_EQ(talk.loads, 1) << "the chat window keeps what it holds";
}

}  // namespace
}  // namespace ui
