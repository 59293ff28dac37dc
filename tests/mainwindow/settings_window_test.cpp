/*
 * Tests the settings window: three sound switches and the table colour act at the click, while OK
 * keeps and Cancel undoes what was changed. Each option carries a mark that a click flips, and
 * Cancel switches back just the marked ones, so many cases turn on when the marks are cleared. The
 * fixture's scene holds the sound state, a fake output and the table pictures, and a test that
 * needs special settings must make them before the window loads. Buttons are judged by picture
 * number and by Tag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QImage>

#include "mainwindow/main_form.h"
#include "support/settings_fixture.h"
#include "support/event_helpers.h"
#include "support/scene.h"

namespace mainwindow {
namespace {

// Picture numbers of the buttons. For the switches, OK and Cancel the hovered picture is the
// normal one plus 1; the colour button has one picture for each cloth and none for hovering.
constexpr int kOff = 1123;
constexpr int kOffHovered = 1124;
constexpr int kOn = 1121;
constexpr int kOnHovered = 1122;
constexpr int kOk = 1125;
constexpr int kOkHovered = 1126;
constexpr int kCancel = 1127;
constexpr int kCancelHovered = 1128;
constexpr int kBlue = 1129;
constexpr int kGreen = 1131;
// Gives 0.78125, the scale of a table 800 pixels wide instead of 1024.
constexpr double kSmallScale = 800.0 / 1024;

class SettingsWindowTest : public ::testing::Test, public SettingsScene {
 protected:
  void Click(forms::Control& button) { ClickAt(button.widget(), {3, 3}); }
  void Hover(forms::Control& control) {
    SendMouse(control.widget(), QEvent::MouseMove, {3, 3}, Qt::NoButton);
  }

  // The background loop plays from its start at full volume.
  void ExpectMusicRestarted(size_t startsBefore) {
    // The caller counts the starts before its action, so this demands exactly one new start and
    // would catch a loop started twice.
    EXPECT_EQ(out.started.size(), startsBefore + 1);
    EXPECT_EQ(out.current, sound.SoundFiles[1]);
    EXPECT_TRUE(out.playing);
    EXPECT_TRUE(out.looping);
    EXPECT_EQ(out.volume, 0);
  }
};

TEST_F(SettingsWindowTest, LoadingPlacesTheButtonsAndShowsTheSettingsInForce) {
  // Set before Get, because loading is what reads the settings into the buttons. The system sound
  // is left on to show both states side by side.
  sound.BackgroundMusicOn = false;
  sound.FunctionSoundOn = false;
  TableColorOn = true;
  SettingsForm& f = VosSet.Get();
  EXPECT_EQ(f.Caption.value(), "游戏设置");
  EXPECT_DOUBLE_EQ(f.Width, 3315);
  EXPECT_DOUBLE_EQ(f.Height, 4275);
  EXPECT_FALSE(f.Visible);
  // Stops the test on a wrong count, as the loop below indexes all four buttons.
  ASSERT_EQ(f.Command2.Count(), 4);
  const double tops[] = {58, 98, 138, 178};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(f.Command2[i].Visible);
    EXPECT_DOUBLE_EQ(f.Command2[i].Left, 127);
    EXPECT_DOUBLE_EQ(f.Command2[i].Top, tops[i]);
    EXPECT_DOUBLE_EQ(f.Command2[i].Width, 67);
    EXPECT_DOUBLE_EQ(f.Command2[i].Height, 27);
    EXPECT_FALSE(f.optionChanged[i]);
  }
  EXPECT_DOUBLE_EQ(f.Command1[0].Left, 30);
  EXPECT_DOUBLE_EQ(f.Command1[1].Left, 127);
  EXPECT_DOUBLE_EQ(f.Command1[1].Top, 229);
  EXPECT_TRUE(ShowsPicture(f.Command1[0], kOk));
  EXPECT_TRUE(ShowsPicture(f.Command1[1], kCancel));
  EXPECT_TRUE(ShowsPicture(f.Command2[0], kOff));
  // The Tag of a sound switch holds state and hover together: 0 is off, 1 off and hovered, 2 on, 3
  // on and hovered.
  EXPECT_EQ(f.Command2[0].Tag.value(), "0");
  EXPECT_TRUE(ShowsPicture(f.Command2[1], kOn));
  EXPECT_EQ(f.Command2[1].Tag.value(), "2");
  EXPECT_TRUE(ShowsPicture(f.Command2[2], kOff));
  EXPECT_TRUE(ShowsPicture(f.Command2[3], kBlue));
}

TEST_F(SettingsWindowTest, EachOptionActsAtOnce) {
  SettingsForm& f = Open();
  Click(f.Command2[0]);
  EXPECT_FALSE(sound.BackgroundMusicOn);
  EXPECT_FALSE(out.playing);
  EXPECT_TRUE(ShowsPicture(f.Command2[0], kOff));
  // Counted after the music was stopped, so only the start caused by the second click is added.
  const size_t starts = out.started.size();
  Click(f.Command2[0]);
  EXPECT_TRUE(sound.BackgroundMusicOn);
  ExpectMusicRestarted(starts);
  EXPECT_TRUE(ShowsPicture(f.Command2[0], kOn));

  Click(f.Command2[1]);
  EXPECT_FALSE(sound.SystemSoundOn);
  Click(f.Command2[2]);  // no plug-in: the strict mock takes no call
  EXPECT_FALSE(sound.FunctionSoundOn);
  EXPECT_TRUE(ShowsPicture(f.Command2[1], kOff));
  EXPECT_TRUE(ShowsPicture(f.Command2[2], kOff));
  EXPECT_TRUE(f.Visible);
}

TEST_F(SettingsWindowTest, ASoundErrorThatSwitchesFunctionSoundOffShowsAtOnce) {
  SettingsForm& f = Open();
  // The click stops the music, and the failing stop also turns the function sound off. Its button
  // was not clicked and must still show the change.
  out.stopFails = true;
  Click(f.Command2[0]);
  EXPECT_FALSE(sound.BackgroundMusicOn);
  EXPECT_FALSE(sound.FunctionSoundOn);
  EXPECT_TRUE(ShowsPicture(f.Command2[2], kOff));
}

TEST_F(SettingsWindowTest, FunctionSoundTellsALoadedPlugInTheSystemSoundSwitch) {
  pluginRunning = true;
  sound.SystemSoundOn = false;
  SettingsForm& f = Open();
  {
    ::testing::InSequence order;
    // The value reported is the system sound switch, false both times, although the function sound
    // itself goes off and then on again.
    EXPECT_CALL(plugin, rec_state(props::PluginReport::Sound, false, ::testing::Eq(std::nullopt))).Times(2);  // the click, then Cancel switching it back
  }
  Click(f.Command2[2]);
  EXPECT_FALSE(sound.FunctionSoundOn);
  Click(f.Command1[1]);
  EXPECT_TRUE(sound.FunctionSoundOn);
}

TEST_F(SettingsWindowTest, CancelUndoesOnlyTheOptionsChangedSinceTheLastOkOrCancel) {
  // The first four steps equal the indexes of their buttons in Command2, and the default branch
  // below relies on it, so their order must not change.
  enum Step { Music, System, Function, Colour, Ok, Cancel, Hide, Show, Reload };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool music, system, function, blue;
  };
  // The four flags are the settings expected at the end; a scene starts with all sounds on and the
  // green cloth. In the fifth case OK clears the mark of the system sound, so Cancel brings back
  // only the function sound. Hiding the window clears no mark, so Cancel still undoes the music,
  // but a new load does, and then Cancel finds nothing to undo.
  const Case kCases[] = {
      {"an option clicked twice", {Music, Music, Cancel}, true, true, true, false},
      {"changed, kept with OK, reopened", {Music, Ok, Show, Cancel}, false, true, true, false},
      {"changed, hidden by the settings button, reopened",
       {Music, Hide, Show, Cancel},
       true,
       true,
       true,
       false},
      {"every option changed", {Music, System, Function, Colour, Cancel}, true, true, true, false},
      {"OK between two changes", {System, Ok, Show, Function, Cancel}, true, false, true, false},
      {"Cancel twice", {Colour, Cancel, Show, Cancel}, true, true, true, false},
      {"a new load forgets the marks", {Music, Colour, Reload, Show, Cancel}, false, true, true, true},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    SettingsScene s;
    // A pointer and not a reference, because a reload replaces the window in the middle of a case.
    SettingsForm* f = &s.Open();
    for (Step step : k.steps) {
      switch (step) {
        case Ok:
        case Cancel:
          ClickAt(f->Command1[step == Ok ? 0 : 1].widget(), {3, 3});
          EXPECT_FALSE(f->Visible);
          break;
        case Hide:
          f->Visible = false;
          break;
        case Show:
          f->Visible = true;
          break;
        case Reload:
          s.VosSet.Unload();
          // Taken anew, since the window that f pointed to has been unloaded.
          f = &s.VosSet.Get();
          break;
        default:
          ClickAt(f->Command2[step].widget(), {3, 3});
      }
    }
    EXPECT_EQ(s.sound.BackgroundMusicOn, k.music);
    // The output has to agree with the switch, also where Cancel turned the music on again.
    EXPECT_EQ(s.out.playing, k.music);
    EXPECT_EQ(s.sound.SystemSoundOn, k.system);
    EXPECT_EQ(s.sound.FunctionSoundOn, k.function);
    EXPECT_EQ(s.TableColorOn, k.blue);
    EXPECT_TRUE(s.ShowsPicture(f->Command2[0], k.music ? kOn : kOff));
    EXPECT_TRUE(s.ShowsPicture(f->Command2[1], k.system ? kOn : kOff));
    EXPECT_TRUE(s.ShowsPicture(f->Command2[2], k.function ? kOn : kOff));
    EXPECT_TRUE(s.ShowsPicture(f->Command2[3], k.blue ? kBlue : kGreen));
  }
}

TEST_F(SettingsWindowTest, CancelRestartsTheMusicItStopped) {
  SettingsForm& f = Open();
  Click(f.Command2[0]);
  // Counted while the music is off, so the one new start comes from Cancel.
  const size_t starts = out.started.size();
  Click(f.Command1[1]);
  ExpectMusicRestarted(starts);
}

TEST_F(SettingsWindowTest, TheColourButtonRepaintsTheTableOnlyAtFullSize) {
  for (double scale : {1.0, kSmallScale}) {
    SCOPED_TRACE(scale);
    SettingsScene s;
    // Set before the window opens, on a scene of its own, so that neither scale sees what the
    // other painted.
    s.ScaleX = scale;
    SettingsForm& f = s.Open();
    forms::Image& colour = f.Command2[3];
    const bool full = scale == 1.0;

    ClickAt(colour.widget(), {3, 3});
    // The mark flips at both scales, even at the small one, where the click changes neither the
    // colour nor the button.
    EXPECT_TRUE(f.optionChanged[3]);
    EXPECT_EQ(s.TableColorOn, full);
    EXPECT_EQ(s.TableShows(s.table.pic4), full);
    EXPECT_EQ(s.Pic1IsBehind(), full);
    EXPECT_TRUE(s.ShowsPicture(colour, full ? kBlue : kGreen));

    ClickAt(colour.widget(), {3, 3});
    // A second click brings the option back to where it began, so it no longer counts as changed.
    EXPECT_FALSE(f.optionChanged[3]);
    EXPECT_FALSE(s.TableColorOn);
    EXPECT_EQ(s.TableShows(s.table.pic3), full);
    EXPECT_TRUE(s.ShowsPicture(colour, kGreen));

    // Leaves the option marked for Cancel. At full size that means blue and then green again; at
    // the small scale Cancel must not paint either.
    ClickAt(colour.widget(), {3, 3});
    ClickAt(f.Command1[1].widget(), {3, 3});
    EXPECT_FALSE(s.TableColorOn);
    EXPECT_EQ(s.TableShows(s.table.pic3), full);
    if (!full) {
      EXPECT_TRUE(s.table.Pic1.Picture.value().isNull());  // never painted
    }
  }
}

TEST_F(SettingsWindowTest, OkAndCancelShowTheirHoverPictureUntilThePointerLeaves) {
  SettingsForm& f = Open();
  Hover(f.Command1[0]);
  // Moving straight from OK to Cancel leaves both hovered, because only a move over the form
  // itself resets them.
  Hover(f.Command1[1]);
  EXPECT_TRUE(ShowsPicture(f.Command1[0], kOkHovered));
  EXPECT_TRUE(ShowsPicture(f.Command1[1], kCancelHovered));
  EXPECT_EQ(f.Command1[1].Tag.value(), "1");
  Hover(f);
  EXPECT_TRUE(ShowsPicture(f.Command1[0], kOk));
  EXPECT_TRUE(ShowsPicture(f.Command1[1], kCancel));
  EXPECT_EQ(f.Command1[0].Tag.value(), "0");

  Hover(f.Command1[0]);
  // The click hides the window with the pointer still on the button, so it has to reset the
  // picture itself, or the window would open again with OK hovered.
  Click(f.Command1[0]);
  EXPECT_TRUE(ShowsPicture(f.Command1[0], kOk));
  EXPECT_EQ(f.Command1[0].Tag.value(), "0");
}

TEST_F(SettingsWindowTest, SoundOptionsHoverInTheLabelOfTheirStateAndTheColourButtonDoesNot) {
  // Off before the window opens, so that one switch is hovered while on and another while off.
  sound.SystemSoundOn = false;
  SettingsForm& f = Open();
  Hover(f.Command2[0]);
  Hover(f.Command2[1]);
  Hover(f.Command2[3]);
  EXPECT_TRUE(ShowsPicture(f.Command2[0], kOnHovered));
  EXPECT_EQ(f.Command2[0].Tag.value(), "3");
  EXPECT_TRUE(ShowsPicture(f.Command2[1], kOffHovered));
  EXPECT_EQ(f.Command2[1].Tag.value(), "1");
  EXPECT_TRUE(ShowsPicture(f.Command2[3], kGreen));

  Click(f.Command2[0]);  // the pointer is still over it
  // The click changes the state but not the hover, so the Tag goes from 3 to 1 and not to 0.
  EXPECT_TRUE(ShowsPicture(f.Command2[0], kOffHovered));
  EXPECT_EQ(f.Command2[0].Tag.value(), "1");

  Hover(f);
  EXPECT_TRUE(ShowsPicture(f.Command2[0], kOff));
  EXPECT_EQ(f.Command2[0].Tag.value(), "0");
  // One move over the form resets all switches, each to the picture of its own state: the second
  // stays off and the third, never hovered, stays on.
  EXPECT_TRUE(ShowsPicture(f.Command2[1], kOff));
  EXPECT_TRUE(ShowsPicture(f.Command2[2], kOn));
  EXPECT_EQ(f.Command2[2].Tag.value(), "2");
}

// The table window carries both cloths the colour choice paints the table with.
TEST(TableColour, TheTableWindowPaintsTheGreenOrTheBlueCloth) {
  Scene s;
  MainForm& f = s.c.mainForm();
  // Blue comes first, so the green round also shows that a cloth already painted is replaced.
  for (const bool blue : {true, false}) {
    PaintTableColour({f.Pic1, f.pic3, f.pic4}, blue);
    // The middle of a picture of 1024 by 768, where the cloth's own colour is compared: more blue
    // than green, or not.
    const QColor middle = f.Pic1.Picture.value().toImage().pixelColor(512, 384);
    EXPECT_EQ(middle.blue() > middle.green(), blue) << middle.name().toStdString();
  }
}

}  // namespace
}  // namespace mainwindow
