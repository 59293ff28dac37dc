/*
 * Follows the table window through hiding, restoring and shutting down, and checks what happens to
 * the hall, the plug-in, the client's other windows, the sound and the camera. Setting WindowState
 * or calling BossKey sets the work off, and the scene's fakes record what went out. The shut-down
 * ends the process; here that arrives as a ProcessEnded exception, so the program object is still
 * there to be looked at. ProgramWindowsOf gives several tests the same list of windows to open and
 * check.
 */
#include "app/table_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/exit_form.h"
#include "app/other_exit_form.h"
#include "app/reconnect_form.h"
#include "chat/chat.h"
#include "chat/emoticon_picker.h"
#include "chat/quick_phrases.h"
#include "chat/speak_box.h"
#include "chat/talk_window.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "platform/forms/form.h"
#include "platform/forms/window.h"
#include "props/props.h"
#include "resources/sound_player.h"
#include "rewards/exchange_window.h"
#include "rewards/goods_window.h"
#include "rewards/rewards.h"
#include "support/event_helpers.h"
#include "support/fake_process_end.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/display/player_card.h"
#include "table/display/refused_play_notice.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts the own camera's preview, as start-up does on a machine with a camera.
void StartPreview(FakeCamera& camera, video::VideoControls& video) {
  camera.present = true;
  video.vcap1.OpenDevice();
  // A failed assertion leaves only this helper, not the test that called it.
  ASSERT_EQ(video.vcap1.StartCapture(), 0);
}

// The fixture has the same name as the enum of window states, so the tests have to write
// forms::WindowState for the enum.
class WindowState : public ::testing::Test, public Scene {
 protected:
  WindowState() { SeatBesideHall(c, p.hallLink, "ab"); }

  MockPropsPlugin& LoadPlugin() { return LoadMockPropsPlugin(c); }
  forms::WindowState State() { return c.mainForm().WindowState; }
};

TEST_F(WindowState, TheBossKeyHidesTableAndHallAndShortensTheCountdowns) {
  // Opened so that the minimise has a window to unload.
  c.frmExit().Get().Show();
  Pic2_KeyDown(c, ui::kBossKey, 0);
  EXPECT_EQ(State(), forms::WindowState::Minimized);
  EXPECT_THAT(CommandsToHall(), ElementsAre(platform::kScMinimize));
  EXPECT_TRUE(c.window.bossKeyFlag);
  EXPECT_TRUE(c.window.bossKeyShown);
  EXPECT_TRUE(c.window.bossKeyActive);
  EXPECT_EQ(c.window.defaultCountdown, 0);
  EXPECT_FALSE(c.frmExit().Loaded());
}

TEST_F(WindowState, OnlyF1ReachesTheBossKeyThroughTheHiddenPicture) {
  c.mainForm().Pic2.Visible = true;
  // The keys pass through the window's handler as well as the picture's. Neither may minimise the
  // table or send the hall a command.
  for (int key : {Qt::Key_F2, Qt::Key_Escape, Qt::Key_Return}) SendKey(c.mainForm().Pic2.widget(), key);
  EXPECT_NE(State(), forms::WindowState::Minimized);
  EXPECT_FALSE(c.window.bossKeyFlag);
  EXPECT_THAT(CommandsToHall(), IsEmpty());
}

// The window sees the key first and runs its own boss key; the hidden picture's follows, once the
// table is down.
TEST_F(WindowState, F1OnTheHiddenPictureRunsItsBossKeyAfterTheWindows) {
  MockPropsPlugin& plugin = LoadPlugin();
  EXPECT_CALL(plugin, FixBuffPos()).Times(::testing::AnyNumber());
  // The state is noted during each call because afterwards the table is minimised either way.
  // False, then true means that the window's version called first, with the table still up, and
  // the picture's followed with it down.
  std::vector<bool> minimisedAtEachCall;
  EXPECT_CALL(plugin, SetKeyDown(ui::kBossKey)).Times(2).WillRepeatedly([&] {
    minimisedAtEachCall.push_back(State() == forms::WindowState::Minimized);
  });
  c.mainForm().Show();
  c.mainForm().Pic2.Visible = true;
  SendKey(c.mainForm().Pic2.widget(), Qt::Key_F1);
  EXPECT_THAT(minimisedAtEachCall, ElementsAre(false, true));
  EXPECT_EQ(State(), forms::WindowState::Minimized);
}

TEST_F(WindowState, RestoringEndsTheBossKeyStateAndTellsThePlugIn) {
  MockPropsPlugin& plugin = LoadPlugin();
  EXPECT_CALL(plugin, SetKeyDown(ui::kBossKey));
  EXPECT_CALL(plugin, FixBuffPos());
  // Restoring does not bring this value back: the countdown goes to 15 whatever it was before the
  // boss key.
  c.window.defaultCountdown = 8;  // a custom caption's start value
  c.table().state.timeoutCount = 3;
  BossKey(c, ui::BossKeyVersion::TableSurface);
  // Assigning the state runs the restore work. One of the two commands expected for the hall
  // belongs to the boss key, the other to the table coming back.
  c.mainForm().WindowState = forms::WindowState::Normal;
  EXPECT_FALSE(c.window.bossKeyFlag || c.window.bossKeyShown || c.window.bossKeyActive);
  EXPECT_EQ(c.window.defaultCountdown, 15);
  EXPECT_EQ(c.table().state.timeoutCount, 0);
  EXPECT_THAT(CommandsToHall(), ElementsAre(platform::kScMinimize, platform::kScMinimize));
}

TEST_F(WindowState, TheFirstDisplayPutsTheHallDown) {
  c.mainForm().Show();
  EXPECT_THAT(CommandsToHall(), ElementsAre(platform::kScMinimize));
}

TEST_F(WindowState, RestoringWithoutTheHallEndsTheProcess) {
  // The table has to be down first, so that going back to Normal is a real change and the search
  // for the hall runs.
  c.mainForm().WindowState = forms::WindowState::Minimized;
  p.hallLink.RemoveWindow(kHallTitle);
  EXPECT_THROW(c.mainForm().WindowState = forms::WindowState::Normal, ProcessEnded);
}

TEST_F(WindowState, EachBossKeyVersionTellsThePlugInAtItsOwnStep) {
  struct Case {
    ui::BossKeyVersion version;
    bool wantStateOnAtCall;
    bool wantMinimisedAtCall;
  };
  // The three versions take the same steps but call the plug-in at different points: before
  // anything else, after the state flag is set but before the minimise, or after both.
  const Case kCases[] = {{ui::BossKeyVersion::TableWindow, false, false},
                         {ui::BossKeyVersion::TableSurface, true, false},
                         {ui::BossKeyVersion::HiddenPicture, true, true}};
  for (const Case& k : kCases) {
    Scene s;
    SeatBesideHall(s.c, s.p.hallLink, "ab");
    auto plugin = std::make_unique<MockPropsPlugin>();
    bool stateOn = false, minimised = false;
    // A start value that cannot pass: if the plug-in were never called, 99 would remain and the
    // check for 0 would fail.
    std::size_t hallCommands = 99;
    EXPECT_CALL(*plugin, SetKeyDown(ui::kBossKey)).WillOnce([&] {
      stateOn = s.c.window.bossKeyActive;
      minimised = s.c.mainForm().WindowState == forms::WindowState::Minimized;
      hallCommands = s.CommandsToHall().size();
    });
    s.c.setPropsPlugin(std::move(plugin));
    s.c.props().state.Prop_State = 1;
    BossKey(s.c, k.version);
    EXPECT_EQ(stateOn, k.wantStateOnAtCall) << static_cast<int>(k.version);
    EXPECT_EQ(minimised, k.wantMinimisedAtCall) << static_cast<int>(k.version);
    EXPECT_EQ(hallCommands, 0u) << "the hall goes down last";
  }
}

// One window of the client, opened and looked at through its own Window.
struct ClientWindow {
  // Hides the form type behind three functions, so windows of different classes fit into one list.
  // They hold the Window by reference, so a list must not outlive its program. Asking loaded
  // creates nothing, while open and form go through Get, which loads the form if needed.
  template <class T>
  ClientWindow(const char* name, forms::Window<T>& w)
      : name(name),
        open([&w] { w.Get().Show(); }),
        loaded([&w] { return w.Loaded(); }),
        form([&w]() -> const forms::Form& { return w.Get(); }) {}
  const char* name;
  std::function<void()> open;
  std::function<bool()> loaded;
  std::function<const forms::Form&()> form;
};

// The windows of every owner that a minimise and the shut-down let go.
std::vector<ClientWindow> ProgramWindowsOf(app::Program& c) {
  video::ZoomWindows& zoom = c.video().zoomWindows();
  // A further window of the client has to be entered here to be covered by the tests for
  // minimising, shutting down and opening in front of the table.
  return {{"ChuPai", c.table().ChuPai()},
          {"frmExit", c.frmExit()},
          {"Hero", c.table().Hero()},
          {"Information", c.table().Information()},
          {"rule", c.rule()},
          {"Score", c.table().Score()},
          {"Talk", c.chat().Talk()},
          {"huifu", c.chat().huifu()},
          {"frmBiaoqing", c.chat().frmBiaoqing()},
          {"frmSpeakBox", c.chat().frmSpeakBox()},
          {"VosSet", c.VosSet()},
          {"FrmGoods", c.rewards().FrmGoods()},
          {"exchangeFrm", c.rewards().exchangeFrm()},
          {"frm_Local", zoom[video::kLocalZoom]},
          {"frm_Remote1", zoom[1]},
          {"frm_Remote2", zoom[2]},
          {"frm_Remote3", zoom[3]},
          {"frm_Remote4", zoom[4]}};
}

TEST_F(WindowState, MinimisingUnloadsEveryVisibleWindowOfTheClient) {
  for (const ClientWindow& w : ProgramWindowsOf(c)) {
    SCOPED_TRACE(w.name);
    w.open();
    c.mainForm().WindowState = forms::WindowState::Minimized;
    EXPECT_FALSE(w.loaded());
    // Brought back so that the next round's minimise is again a change of state.
    c.mainForm().WindowState = forms::WindowState::Normal;
  }
}

// The window manager lists each window under the name its panel shows, not the program's.
TEST_F(WindowState, EachTitledWindowReachesTheWindowSystemUnderItsOwnName) {
  struct Case {
    ClientWindow window;
    QString title;
  };
  const Case kCases[] = {{{"huifu", c.chat().huifu()}, QStringLiteral("快捷语")},
                         {{"FrmGoods", c.rewards().FrmGoods()}, QStringLiteral("我的物品")},
                         {{"exchangeFrm", c.rewards().exchangeFrm()}, QStringLiteral("翡翠兑换")},
                         {{"VosSet", c.VosSet()}, QStringLiteral("游戏设置")},
                         {{"rule", c.rule()}, QStringLiteral("规则")},
                         {{"Talk", c.chat().Talk()}, QStringLiteral("聊天")},
                         {{"Score", c.table().Score()}, QStringLiteral("战绩板")},
                         {{"Hero", c.table().Hero()}, QStringLiteral("英雄榜")}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.window.name);
    k.window.open();
    // The native window exists only once the form has been shown, hence the open before it.
    const QWindow* shown = k.window.form().widget()->windowHandle();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title(), k.title);
  }
}

// A window manager keeps each window the table opens in front of the table window, also when it
// opens again after the boss key hid the table and the player restored it.
TEST_F(WindowState, EveryWindowOpensInFrontOfTheTableWindow) {
  std::vector<ClientWindow> windows = ProgramWindowsOf(c);
  // These two join only here; the list shared with the minimise and shut-down tests does not hold
  // them.
  windows.insert(windows.end(), {{"frmOtherExit", c.frmOtherExit()}, {"frmReconnect", c.frmReconnect()}});
  c.mainForm().Show();
  for (const char* when : {"first opened", "opened after a hide and restore"}) {
    for (const ClientWindow& w : windows) {
      w.open();
      EXPECT_TRUE(w.form().OwnedBy(c.mainForm())) << w.name << " " << when;
    }
    // Hiding the table unloads the listed windows, so the second round works with newly created
    // forms, which must be tied to the table again.
    BossKey(c, ui::BossKeyVersion::TableWindow);
    c.mainForm().WindowState = forms::WindowState::Normal;
  }
}

TEST_F(WindowState, ShutDownUnloadsEveryWindowOfTheClient) {
  const std::vector<ClientWindow> windows = ProgramWindowsOf(c);
  for (const ClientWindow& w : windows) w.open();
  // All windows are open at the same time here, unlike in the minimise test, which takes them one
  // by one.
  EXPECT_THROW(c.mainFormWindow().Unload(), ProcessEnded);
  for (const ClientWindow& w : windows) EXPECT_FALSE(w.loaded()) << w.name;
}

// A plug-in whose release the test sees.
class ReleasedPlugin : public MockPropsPlugin {
 public:
  explicit ReleasedPlugin(bool& released) : released_(released) {}
  ~ReleasedPlugin() override { released_ = true; }

 private:
  bool& released_;
};

TEST_F(WindowState, ShutDownLetsEverythingGoInOrderAndEnds) {
  // The plug-in hears InitExit only for a state above 0, but it is released in all three cases.
  for (int propState : {1, 0, -1}) {
    SCOPED_TRACE(propState);
    Scene s;
    SeatBesideHall(s.c, s.p.hallLink, "ab");
    bool released = false;
    auto plugin = std::make_unique<ReleasedPlugin>(released);
    EXPECT_CALL(*plugin, InitExit(1)).Times(propState > 0 ? 1 : 0);
    s.c.setPropsPlugin(std::move(plugin));
    StartPreview(s.p.camera, s.c.video().controls());
    s.c.props().state.Prop_State = propState;
    s.c.video().state.videoDevice = true;
    s.p.hallLink.Listen("Pelsa逮Tolvek", [](const platform::WindowMessage&) { return 0; });
    s.c.frmExit().Get().Show();
    // Loaded but never shown: the shut-down has to let hidden windows go too.
    s.c.frmReconnect().Get();
    EXPECT_THROW(s.c.mainFormWindow().Unload(), ProcessEnded);
    EXPECT_TRUE(released);
    EXPECT_FALSE(s.p.camera.running);
    EXPECT_FALSE(s.c.frmExit().Loaded());
    EXPECT_FALSE(s.c.frmReconnect().Loaded());
    EXPECT_FALSE(s.p.hallLink.ListeningTitle().has_value());
    // Leaving this way is silent: no frame goes to the server and neither a message nor a command
    // to the hall.
    EXPECT_TRUE(s.p.socket.TakeSent().empty());
    EXPECT_THAT(s.PostedToHall(), IsEmpty());
    EXPECT_THAT(s.CommandsToHall(), IsEmpty());
  }
}

TEST_F(WindowState, ShutDownSilencesTheSoundWhileFunctionSoundsAreOn) {
  struct Case {
    const char* name;
    bool music;
    bool functionSounds;
    bool wantPlaying;
  };
  // The function-sound flag alone decides. In the last case music is on and function sounds are
  // off, and the loop plays on.
  const Case kCases[] = {{"music and function sounds", true, true, false},
                         {"function sounds alone", false, true, false},
                         {"function sounds off", true, false, true}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Scene s;
    SeatBesideHall(s.c, s.p.hallLink, "ab");
    resources::StartSound(s.c.sound, s.c.programFolder);
    // If nothing were playing, the cases that expect silence would prove nothing.
    ASSERT_TRUE(s.p.waveOutput.playing) << "the background loop";
    s.c.sound.BackgroundMusicOn = k.music;
    s.c.sound.FunctionSoundOn = k.functionSounds;
    EXPECT_THROW(s.c.mainFormWindow().Unload(), ProcessEnded);
    EXPECT_EQ(s.p.waveOutput.playing, k.wantPlaying);
  }
}

TEST_F(WindowState, ShutDownUnloadsTheSpeechBoxBeforeEveryOtherWindow) {
  c.table().ChuPai().Get();
  c.chat().huifu().Get();
  c.chat().frmBiaoqing().Get();
  bool othersLoaded = false;
  // Runs in the middle of the shut-down and notes whether the other three are still loaded at that
  // moment. The variable starts as false, so a handler that is never called fails the test as
  // well.
  c.chat().frmSpeakBox().Get().Unload = [this, &othersLoaded] {
    othersLoaded =
        c.table().ChuPai().Loaded() && c.chat().huifu().Loaded() && c.chat().frmBiaoqing().Loaded();
  };
  EXPECT_THROW(c.mainFormWindow().Unload(), ProcessEnded);
  EXPECT_TRUE(othersLoaded);
  for (const bool loaded : {c.chat().frmSpeakBox().Loaded(), c.chat().huifu().Loaded(),
                            c.chat().frmBiaoqing().Loaded(), c.table().ChuPai().Loaded()}) {
    EXPECT_FALSE(loaded);
  }
}

TEST_F(WindowState, ShutDownLeavesAClosedCameraAlone) {
  StartPreview(p.camera, c.video().controls());
  // The shut-down goes by this flag and not by the capture itself: the preview started above runs
  // on, whereas the test with the flag set sees it stopped.
  c.video().state.videoDevice = false;
  EXPECT_THROW(c.mainFormWindow().Unload(), ProcessEnded);
  EXPECT_TRUE(p.camera.running);
}

}  // namespace
}  // namespace app
