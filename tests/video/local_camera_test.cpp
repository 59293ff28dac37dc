/*
 * Follows the player's own camera through a Scene with a fake camera: frames going to the stored
 * last frame and the zoom window, a failing or absent camera, and the view being shown or hidden
 * with its strip, the head picture and the report to the plug-in. Two pieces of shared state steer
 * most of it: videoDevice says whether the program counts on a camera, and VideoPhaseDone marks
 * the steps already run, so a hand start does not repeat them until a close or a leave clears the
 * marks.
 */
#include "app/leave.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "support/hand_frames.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/handlers/hand_start.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/hand_video_steps.h"
#include "video/local_camera.h"
#include "video/relay_video.h"
#include "video/video.h"
#include "video/video_controls.h"
#include "video/zoom_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace {


constexpr std::uint8_t kOwn = Scene::kOwnSeatBit;
const QString kNotice = QStringLiteral("您没有视频设备或您的视频源正在使用。");

void StartHand(Scene& s) { table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 1))); }

// Looks through both ticker lines, so a notice counts wherever it was put, and a repeated one
// counts again.
int NoticeLines(Scene& s) {
  int n = 0;
  for (int line : {0, 1}) {
    for (const QString& text : s.Sysmsg(line)) n += text == kNotice;
  }
  return n;
}

TEST(LocalCameraTest, FramesReachTheLastFrameAndTheOpenZoomWindowOnly) {
  Scene s;
  const QByteArray first = s.p.camera.Deliver();
  EXPECT_EQ(s.c.video().state.VideoFrameLocal, first);
  EXPECT_FALSE(s.c.video().zoomWindows()[video::kLocalZoom].Loaded()) << "a frame opens no window";

  video::ToggleZoom(s.c, video::kLocalZoom);
  const QByteArray second = s.p.camera.Deliver();
  video::ZoomForm& zoom = s.c.video().zoomWindows()[video::kLocalZoom].Get();
  EXPECT_EQ(s.c.video().state.VideoFrameLocal, second);
  EXPECT_EQ(zoom.vshow1.Shown().size(), QSize(160, 120));
  EXPECT_TRUE(zoom.vshow1.Visible);
}

// Frames the camera gets wrong are neither kept nor shown.
TEST(LocalCameraTest, BrokenFramesAreDropped) {
  Scene s;
  video::ToggleZoom(s.c, video::kLocalZoom);
  const QByteArray good = s.p.camera.Deliver();
  // Kept for the comparison at the end: a bad frame must leave the picture as it was, not blank
  // it.
  const QImage shown = s.c.video().zoomWindows()[video::kLocalZoom].Get().vshow1.Shown();
  QByteArray truncated = good;
  truncated.chop(10);
  QByteArray claimsMore = good;
  claimsMore[2] = char(0xFF);  // the header's file size
  QByteArray huge = FakeCamera::Synthetic(0, 8, 8);
  // In a bitmap header bytes 18 to 21 hold the width and 22 to 25 the height, so each becomes
  // 0x7F7F7F7F = 2139062143. A picture size multiplied out from these in 32 bits would overflow,
  // so the frame has to be dropped before such a size is relied on.
  for (int i = 18; i < 26; ++i) huge[i] = char(0x7F);  // width and height near 2^31
  for (const QByteArray& bad : {QByteArray(), truncated, claimsMore, huge}) s.p.camera.Deliver(bad);
  EXPECT_EQ(s.c.video().state.VideoFrameLocal, good);
  EXPECT_EQ(s.c.video().zoomWindows()[video::kLocalZoom].Get().vshow1.Shown(), shown);
}

// A camera that fails after its start is treated as none: the head picture is back, the strip
// gone, the notice shown once, and the program goes on.
TEST(LocalCameraTest, ACaptureErrorPutsTheHeadPictureBackWithTheNotice) {
  Scene s;
  ASSERT_TRUE(s.c.video().state.videoDevice);
  s.p.camera.Fail();
  // The second failure must add no further notice, so the count below stays at 1.
  s.p.camera.Fail();
  EXPECT_FALSE(s.c.video().state.videoDevice);
  EXPECT_FALSE(s.c.video().controls().vcap1.Visible);
  EXPECT_FALSE(s.c.video().controls().PicLocal[0].Visible);
  EXPECT_TRUE(s.c.table().seats().Tou[0].Visible);
  EXPECT_EQ(NoticeLines(s), 1);
  EXPECT_FALSE(s.p.processEnd.endCode);
  StartHand(s);
  EXPECT_FALSE(s.c.video().controls().vcap1.Visible) << "a hand start shows no failed camera";
}

// Without a camera the hand start leaves the own seat as it is and tells the plug-in nothing.
TEST(LocalCameraTest, WithoutACameraAHandStartChangesNothingAtTheOwnSeat) {
  Scene s(1.0f, false);
  EXPECT_EQ(NoticeLines(s), 1) << "the layout's notice";
  s.SeatFiveAtLaidOutTable();
  // Set before StartHand, as gMock needs an expectation in place before the calls it covers.
  EXPECT_CALL(LoadMockPropsPlugin(s.c), rec_state).Times(0);
  // Empties both lines of the layout's notice, so the count of 0 at the end speaks for the hand
  // start alone.
  s.c.chat().controls().Sysmsg[0].Clear();
  s.c.chat().controls().Sysmsg[1].Clear();
  StartHand(s);
  EXPECT_FALSE(s.c.video().controls().vcap1.Visible);
  EXPECT_FALSE(s.c.video().controls().PicLocal[0].Visible);
  EXPECT_TRUE(s.c.table().seats().Tou[0].Visible);
  EXPECT_EQ(NoticeLines(s), 0) << "no second notice";
}

TEST(LocalCameraTest, AHandStartShowsTheRunningCameraAgainAndTellsThePlugin) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  // false stands for shown and 0 for the own seat; without a Times clause gMock wants exactly one
  // such call.
  EXPECT_CALL(LoadMockPropsPlugin(s.c), rec_state(props::PluginReport::SeatVideo, false, ::testing::Eq(0)));
  // Hidden first, so that StartHand has to make them visible itself.
  s.c.video().controls().vcap1.Visible = false;
  s.c.video().controls().PicLocal[0].Visible = false;
  StartHand(s);
  EXPECT_TRUE(s.c.video().controls().vcap1.Visible);
  EXPECT_TRUE(s.c.video().controls().PicLocal[0].Visible);
}

TEST(LocalCameraTest, HidingPutsTheHeadInFrontAndTellsThePlugin) {
  Scene s;
  EXPECT_CALL(LoadMockPropsPlugin(s.c), rec_state(props::PluginReport::SeatVideo, true, ::testing::Eq(0)));
  s.c.video().controls().Tiplbl.Visible = true;
  video::ShowLocalVideo(s.c, true, true);
  EXPECT_FALSE(s.c.video().controls().vcap1.Visible);
  EXPECT_FALSE(s.c.video().controls().PicLocal[0].Visible);
  EXPECT_FALSE(s.c.video().controls().Tiplbl.Visible);
  EXPECT_TRUE(s.c.table().seats().Tou[0].Visible);
}

// The per-hand steps run once per hand: the close at the settlement makes them due again.
TEST(LocalCameraTest, ThePerHandStepsCycleOncePerHand) {
  Scene s;
  video::InitVideoState(s.c.video().state);
  std::array<bool, 5>& done = s.c.video().state.VideoPhaseDone;
  StartHand(s);
  EXPECT_TRUE(done[2]);
  EXPECT_FALSE(done[1]) << "the camera start needs the relay";
  video::ConnectSeatVideos(s.c);
  EXPECT_TRUE(done[3]);
  // The close clears the marks at 2 and 3 and sets its own at 4. After the second close and the
  // next hand start only 2 is set, so the seat connection and the close are due again.
  video::CloseTableVideo(s.c);
  EXPECT_EQ(done, (std::array<bool, 5>{false, false, false, false, true}));
  video::CloseTableVideo(s.c);
  StartHand(s);
  EXPECT_EQ(done, (std::array<bool, 5>{false, false, true, false, false}));
}

// With the relay switched on, the camera start opens a camera the leave counted as closed, once
// per hand, and lays the strip under the view.
TEST(LocalCameraTest, TheRelayCameraStartReopensTheCameraOncePerHand) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  video::InitVideoState(s.c.video().state);
  s.c.video().state.videoOn = true;
  s.c.video().state.VideoPhaseDone = {false, true, true, true, true};
  app::ResetSeatsAndLeave(s.c);
  // videoDevice is the program's own record and does not follow the capture: here it is false
  // while the camera still runs.
  EXPECT_FALSE(s.c.video().state.videoDevice);
  EXPECT_EQ(s.c.video().state.VideoPhaseDone, (std::array<bool, 5>{}));
  EXPECT_TRUE(s.p.camera.running) << "the leave does not stop the capture";

  s.c.video().controls().vcap1.StopCapture();
  StartHand(s);
  EXPECT_TRUE(s.c.video().state.videoDevice);
  EXPECT_TRUE(s.c.video().state.VideoPhaseDone[1]);
  EXPECT_TRUE(s.c.video().controls().vcap1.Visible);
  EXPECT_DOUBLE_EQ(s.c.video().controls().PicLocal[0].Top, s.c.video().controls().vcap1.Top + s.c.video().controls().vcap1.Height);

  s.c.video().controls().vcap1.StopCapture();
  video::ClearVideoOnLeave(s.c);
  // Marks the camera start as done by hand. StartHand then passes over it, so the camera stopped
  // above stays stopped and videoDevice keeps the false that the leave gave it.
  s.c.video().state.VideoPhaseDone[1] = true;
  StartHand(s);
  EXPECT_FALSE(s.c.video().state.videoDevice) << "the start already ran this hand";
  EXPECT_FALSE(s.p.camera.running);
}

}  // namespace
