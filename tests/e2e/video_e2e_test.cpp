// The own camera and the music-box button of the real client on loopback: the real camera layer on
// a machine without a camera, and the real hall link to a music box that runs.
#include <gtest/gtest.h>

#include <QCameraDevice>
#include <QMediaDevices>
#include <vector>

#include "loopback_table.h"
#include "platform/hall/local_hall_link.h"
#include "support/event_helpers.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"
#include "video/video_panel.h"

namespace {

TEST(VideoOnLoopback, WithoutACameraTheHandLeavesTheOwnSeatAndTheMusicBoxIsOnlyWoken) {
  if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
  LoopbackTable table;
  ASSERT_TRUE(table.Start({"--deal-at-login"}));
  Client& c = table.client();
  ASSERT_TRUE(table.WaitFor([&] { return c.table().state.Seats[0].count >= 31; }, "the deal"));

  EXPECT_FALSE(c.video().state.videoDevice);
  EXPECT_FALSE(c.video().controls().vcap1.Visible);
  EXPECT_FALSE(c.video().controls().PicLocal[0].Visible);
  EXPECT_TRUE(c.table().seats().Tou[0].Visible);
  EXPECT_FALSE(table.platform().processEnd.endCode);

  // A music box window of this user: the click posts to it and returns before it is handled.
  platform::LocalHallLink musicBox;
  std::vector<platform::WindowMessage> received;
  ASSERT_TRUE(musicBox.Listen("musicbox", [&](const platform::WindowMessage& m) {
    received.push_back(m);
    return 0;
  }));
  video::ImCmd_Click(c, 3);
  EXPECT_TRUE(received.empty()) << "the click waited for the music box";
  ASSERT_TRUE(RunEventsUntil([&] { return !received.empty(); }, LoopbackTable::kWaitMs));
  EXPECT_EQ(received, (std::vector<platform::WindowMessage>{{1135, 0, 0}}));
  EXPECT_TRUE(table.platform().shell.started.empty());
  EXPECT_TRUE(table.platform().messageBox.shown.empty());
}

}  // namespace
