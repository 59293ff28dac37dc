/*
 * Opens the two dialogs through which a player leaves the table and checks what their buttons do
 * to the connection, the session flags, the table and the hall window. Leaving by the exit dialog
 * tells the server first, waits, closes the socket, clears the table and asks the hall to come
 * back; OK in the leave notice does the same without a message. Where the hall window is gone,
 * both ways end the process instead. The fixture starts from a connected, running session, so that
 * each of these changes can be seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/exit_form.h"
#include "app/other_exit_form.h"
#include "app/reconnect_form.h"
#include "props/props.h"
#include "support/event_helpers.h"
#include "support/hall_fixture.h"
#include "support/mock_props_plugin.h"
#include "table/animation_controls.h"
#include "table/table.h"
#include "table/display/table_animations.h"

namespace session {
namespace {

using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::IsEmpty;

// A seated client in a running session that opens a leave dialog.
class LeaveDialog : public HallTest {
 protected:
  // Sets the opposite of what ExpectBackInTheHall looks for: an open socket, a running loop, a
  // session that is up and a named player in seat 1.
  LeaveDialog() {
    Connect();
    StartLoop();
    c.data.sessionUp = true;
    c.table().state.Seats[1].name = "other";
  }

  // The emptied name shows that the table was cleared and not only disconnected. The command list
  // is compared as a whole, so a second command to the hall would fail.
  void ExpectBackInTheHall() {
    EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
    EXPECT_FALSE(c.mainForm().TimerBong.Enabled);
    EXPECT_FALSE(c.data.sessionUp);
    EXPECT_FALSE(c.table().state.tableResetDone);
    EXPECT_EQ(c.table().state.Seats[1].name, "");
    EXPECT_EQ(c.mainForm().WindowState.value(), forms::WindowState::Minimized);
    EXPECT_THAT(CommandsToHall(), ElementsAre(platform::kScRestore));
  }
};

TEST_F(LeaveDialog, TheExitDialogWarnsOnlyASeatedPlayerInAHand) {
  struct Case {
    const char* name;
    bool inGame;
    bool watchMode;
    bool warned;
  };
  // The warning needs a hand that is running and a player who takes part in it; a watcher loses
  // nothing by going.
  const Case kCases[] = {{"hand running", true, false, true},
                         {"watching a hand", true, true, false},
                         {"between hands", false, false, false}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // Each row has a scene of its own, and the state is set before Get, because the dialog settles
    // its warning when it is created.
    HallScene s;
    s.c.table().state.inGame = k.inGame;
    s.c.window.watchMode = k.watchMode;
    app::ExitForm& dialog = s.c.frmExit().Get();
    EXPECT_EQ(dialog.Image2.Visible, k.warned);
    // isVisibleTo asks whether the label would show if the dialog did, so the dialog need not be
    // on the screen.
    EXPECT_EQ(dialog.Label2.widget()->isVisibleTo(dialog.widget()), k.warned);  // the text goes with it
    EXPECT_TRUE(dialog.Image1.Visible);
    EXPECT_FALSE(dialog.Image3.Visible);
    EXPECT_EQ(dialog.Caption.value(), "退出");
    EXPECT_EQ(dialog.Label2.Caption.value(), "游戏正在进行，逃跑会扣分！");
  }
}

// The window system draws no frame around them: each carries its own border.
TEST_F(LeaveDialog, TheLeaveDialogsCarryTheirOwnBorder) {
  for (forms::Form* dialog : {static_cast<forms::Form*>(&c.frmExit().Get()),
                              static_cast<forms::Form*>(&c.frmOtherExit().Get())}) {
    const QImage face = dialog->Picture.value().toImage();
    // The size comes first: a picture smaller than the window would leave its edge without the
    // border, and the pixel positions below rely on it.
    ASSERT_EQ(face.size(), dialog->widget()->size()) << dialog->Caption.value().toStdString();
    EXPECT_NE(face.pixelColor(1, 1), face.pixelColor(face.width() / 2, face.height() / 2)) << "a border";
  }
}

TEST_F(LeaveDialog, OneHoverPictureAtATimeUntilThePointerCrossesTheBackground) {
  app::ExitForm& dialog = c.frmExit().Get();
  EXPECT_TRUE(ShowsPicture(dialog.pbCloseMe, 1125));
  EXPECT_TRUE(ShowsPicture(dialog.pbCancel, 1127));
  EXPECT_EQ(dialog.pbCloseMe.Tag.value(), "0");

  app::frmExit::pbCloseMe_MouseMove(c);
  EXPECT_TRUE(ShowsPicture(dialog.pbCloseMe, 1126));
  // While one button holds the hover picture, the other refuses to take it. The pointer has to
  // cross the form, which resets the button and its tag, before pbCancel may change from 1127 to
  // 1128.
  app::frmExit::pbCancel_MouseMove(c);  // straight from the leave button onto the stay button
  EXPECT_TRUE(ShowsPicture(dialog.pbCloseMe, 1126));
  EXPECT_TRUE(ShowsPicture(dialog.pbCancel, 1127));

  app::frmExit::Form_MouseMove(c);
  EXPECT_TRUE(ShowsPicture(dialog.pbCloseMe, 1125));
  EXPECT_EQ(dialog.pbCloseMe.Tag.value(), "0");
  app::frmExit::pbCancel_MouseMove(c);
  EXPECT_TRUE(ShowsPicture(dialog.pbCancel, 1128));
  EXPECT_TRUE(ShowsPicture(dialog.pbCloseMe, 1125));
}

TEST_F(LeaveDialog, StayingClosesTheExitDialogOnly) {
  c.frmExit().Get();
  app::frmExit::pbCancel_Click(c);
  EXPECT_FALSE(c.frmExit().Loaded());
  // Staying must not touch the session: the socket is still connected and nothing was sent.
  EXPECT_EQ(p.socket.State(), platform::kSocketConnected);
  EXPECT_THAT(SentFrames(), IsEmpty());
}

TEST_F(LeaveDialog, LeavingTellsTheServerBeforeTheSocketClosesAndReturnsToTheHall) {
  table::AnimationControls& animations = c.table().animations();
  // An animation is left running on purpose, so that the checks below can show that leaving stops
  // its timer and hides its picture.
  table::StartLotteryAnimation(animations, c.table().state);
  app::ExitForm& dialog = c.frmExit().Get();
  ClickAt(dialog.pbCloseMe.widget());
  EXPECT_THAT(SentFrames(), ElementsAre(LeaveFrame()));
  ExpectBackInTheHall();
  EXPECT_FALSE(c.frmExit().Loaded());
  EXPECT_FALSE(c.table().state.lotteryAnimOn);
  EXPECT_FALSE(animations.Picture_ani[0].Visible);
  EXPECT_FALSE(animations.Timer_ani.Enabled);
  // One leave wait and nothing more, which gives the message time to go out before the socket is
  // closed.
  EXPECT_EQ(p.clock.Ticks(), 401u);
}

TEST_F(LeaveDialog, LeavingWithAPropsPlugInSavesItsPropsFirst) {
  // A strict mock fails on any call that is not expected, so the two below are the whole exchange
  // with the plug-in.
  auto plugin = std::make_unique<::testing::StrictMock<MockPropsPlugin>>();
  {
    // The props have to be saved before the plug-in is shut down; the sequence fails if the order
    // is reversed.
    InSequence order;
    EXPECT_CALL(*plugin, UpdataMyProp(false));
    EXPECT_CALL(*plugin, InitExit(0));
  }
  // Ownership passes to the client here, so the expectations are set first, while the pointer is
  // still valid.
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 1;
  c.frmExit().Get();
  app::frmExit::pbCloseMe_Click(c);
  EXPECT_THAT(SentFrames(), ElementsAre(LeaveFrame()));
  // Saving the props adds a wait of 251 ticks to the usual 401, which makes 652 in all.
  EXPECT_EQ(p.clock.Ticks(), 251u + 401u);
}

TEST_F(LeaveDialog, LeavingWithoutTheHallWindowEndsTheProcessAfterTellingTheServer) {
  p.hallLink.RemoveWindow(kHallTitle);
  c.frmExit().Get();
  EXPECT_THROW(app::frmExit::pbCloseMe_Click(c), ProcessEnded);
  // The frame is still sent before the process ends, so the server learns of the leave in this
  // case too.
  EXPECT_THAT(SentFrames(), ElementsAre(LeaveFrame()));
}

TEST_F(LeaveDialog, TheLeaveNoticeIsTranslucentWithItsButtonsSized) {
  app::OtherExitForm& notice = c.frmOtherExit().Get();
  // 200 of 255 is about 0.784. The tolerance allows for rounding where the platform stores opacity
  // in coarser steps.
  EXPECT_NEAR(notice.widget()->windowOpacity(), 200.0 / 255.0, 0.01);
  for (forms::Image* button : {&notice.imgOK, &notice.imgCancel}) {
    EXPECT_EQ(button->Width, 70);
    EXPECT_EQ(button->Height, 30);
  }
  EXPECT_EQ(notice.Caption.value(), "退出");
}

TEST_F(LeaveDialog, TheLeaveNoticesOKReturnsToTheHallWithoutAWord) {
  c.frmOtherExit().Get().Label1.Caption = QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！");
  // Set so that the check for false afterwards proves a change.
  c.table().state.tableResetDone = true;
  app::frmOtherExit::imgOK_Click(c);
  EXPECT_THAT(SentFrames(), IsEmpty());
  ExpectBackInTheHall();
  EXPECT_FALSE(c.frmOtherExit().Loaded());
}

TEST_F(LeaveDialog, TheLeaveNoticesOKWithoutTheHallWindowEndsTheProcess) {
  p.hallLink.RemoveWindow(kHallTitle);
  c.frmOtherExit().Get();
  EXPECT_THROW(app::frmOtherExit::imgOK_Click(c), ProcessEnded);
  // The socket is closed before the process ends, although nothing was sent.
  EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
}

TEST_F(LeaveDialog, StayingAfterTheNoticeEndsTheSessionWatch) {
  c.table().state.inGame = true;
  c.frmOtherExit().Get();
  app::frmOtherExit::imgCancel_Click(c);
  EXPECT_FALSE(c.frmOtherExit().Loaded());
  // Lowering inGame and sessionUp is all that the button does to the session; the connection stays
  // and the hall is not called.
  EXPECT_FALSE(c.table().state.inGame);
  EXPECT_FALSE(c.data.sessionUp);
  EXPECT_EQ(p.socket.State(), platform::kSocketConnected);
  EXPECT_THAT(CommandsToHall(), IsEmpty());
}

TEST_F(LeaveDialog, ADropAfterStayingThroughTheNoticeStartsNoReconnect) {
  // Reconnecting is allowed on purpose: what stops it here is the session that ended when the
  // player chose to stay.
  c.data.reconnectAllowed = true;
  c.frmOtherExit().Get();
  app::frmOtherExit::imgCancel_Click(c);
  // Counted after the fixture's own connection, so only a new attempt would change the number.
  const auto connects = p.socket.Connects().size();
  p.socket.CloseFromServer();
  // Runs the clock 3051 ms past the drop, to give a reconnect every chance to start.
  p.clock.Advance(50 + 3001);
  EXPECT_FALSE(c.frmReconnect().Loaded());
  EXPECT_EQ(p.socket.Connects().size(), connects);
  EXPECT_THAT(p.messageBox.shown, IsEmpty());
}

}  // namespace
}  // namespace session
