#include <gtest/gtest.h>

#include "support/hand_frames.h"
#include "support/scene.h"
#include "support/screenshot.h"
#include "table/handlers/hand_start.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace {

// The dealt table with the own camera's picture (the synthetic source) over the own seat, saved
// into the build folder for people to look at.
TEST(VideoScreenshots, LocalVideoAtBothScales) {
  for (const float scale : {1.0f, 0.78125f}) {
    Scene s(scale);
    s.SeatFiveAtLaidOutTable();
    s.c.table().state.cardBaseTop = static_cast<int>(546 * scale);
    table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(Scene::kOwnSeatBit, 1)));
    for (int n = 0; n < 5; ++n) s.p.camera.Deliver();
    ASSERT_TRUE(s.c.video().controls().vcap1.Visible);
    EXPECT_FALSE(s.c.video().controls().vcap1.Shown().isNull());
    SaveTableScreenshot(s.c.mainForm(), scale, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR), "table_local_video");
  }
}

}  // namespace
