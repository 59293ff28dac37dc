/*
 * Tests how the animated control picks, paints and releases the frames of a sprite sheet. Each
 * test loads a sheet as a grid of columns and rows and sets a frame with Start or Pause; where
 * timing matters, the fake clock is moved by hand. The frame index may run past the grid until a
 * paint wraps it, so several tests paint before reading it.
 */
#include "controls/sprite_sheet.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "resources/picture_loader.h"
#include "support/fake_clock.h"

namespace {

class SpriteSheetTest : public ::testing::Test {
 protected:
  SpriteSheetTest() { sheet.Move(0, 0, 400, 400); }

  // Paints the control; the paint brings the frame index within the grid.
  QImage Paint() { return sheet.widget()->grab().toImage(); }

  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  controls::APNG sheet{form};
};

TEST_F(SpriteSheetTest, DigitSheetFramesRunTopToBottom) {
  sheet.LoadAnimation(1025, 0, 0, 1, 10);
  sheet.Pause(7);
  const QImage painted = Paint();
  const QImage digits = QImage::fromData(resources::LoadResData(1025, "GIF"));
  ASSERT_FALSE(digits.isNull());
  int compared = 0;
  for (int y = 0; y < 53; ++y) {
    for (int x = 0; x < 38; ++x) {
      // Frames are 38 by 53 pixels in one column, so frame 7 starts at row 7 * 53 = 371 of the
      // sheet.
      const QRgb want = digits.pixel(x, 7 * 53 + y);
      if (qAlpha(want) != 255) continue;
      EXPECT_EQ(painted.pixel(x, y), want) << x << "," << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
  sheet.Pause(12);
  Paint();
  EXPECT_EQ(sheet.FrameIndex(), 2);
}

TEST_F(SpriteSheetTest, TimerStepsWrapAroundTheGrid) {
  sheet.LoadAnimation(1027, 0, 0, 4, 4);
  sheet.Start(15, 100);
  clock.Advance(99);
  EXPECT_EQ(sheet.FrameIndex(), 15);
  // This step leaves the last of the 4 * 4 frames; the paint then brings the index back to 0.
  clock.Advance(1);
  Paint();
  EXPECT_EQ(sheet.FrameIndex(), 0);
}

TEST_F(SpriteSheetTest, StartAndPauseDefaults) {
  sheet.LoadAnimation(1025, 0, 0, 1, 10);
  sheet.Start();
  EXPECT_EQ(sheet.Timer1.Interval, 40);
  // Three steps of 40 ms. The later Start(-1, 0) and the bare Pause() both leave the index at 3.
  clock.Advance(120);
  EXPECT_EQ(sheet.FrameIndex(), 3);
  sheet.Start(-1, 0);
  EXPECT_EQ(sheet.Timer1.Interval, 40) << "interval 0 keeps the previous one";
  sheet.Pause();
  clock.Advance(1000);
  EXPECT_EQ(sheet.FrameIndex(), 3);
  EXPECT_FALSE(sheet.Timer1.Enabled);
}

// The sheet's pixels go when the control hides; shown again, it draws the same frame as before.
TEST_F(SpriteSheetTest, ASheetShownAgainDrawsAsBefore) {
  form.Move(0, 0, 400, 400);
  form.Show();
  sheet.LoadAnimation(1026, 0, 0, 1, 3);
  sheet.Pause(1);
  const QImage before = Paint();
  // Guards against two blank images comparing equal.
  int drawn = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) drawn += qAlpha(before.pixel(x, y)) != 0;
  }
  ASSERT_GT(drawn, 0);
  sheet.Visible = false;
  sheet.Visible = true;
  EXPECT_EQ(Paint(), before);
}

std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // glibc counts mmapped blocks in hblkhd, apart from uordblks.
  return heap.uordblks + heap.hblkhd;
}

// The eleven digits of the prize draw show one sheet: it is decoded once between them, and let go
// when the last of them hides.
TEST_F(SpriteSheetTest, ControlsShowingOneSheetHoldItOnce) {
  form.Move(0, 0, 600, 100);
  form.Show();
  std::vector<std::unique_ptr<controls::APNG>> digits;
  for (int i = 0; i < 11; ++i) {
    digits.push_back(std::make_unique<controls::APNG>(form));
    digits.back()->Move(40 * i, 0, 38, 53);
    digits.back()->LoadAnimation(1025, 0, 0, 1, 10);
    digits.back()->Pause(i % 10);
  }
  constexpr std::size_t kSheetBytes = 38 * 530 * 4;
  // The baseline comes after loading but before the first paint, which decodes the sheet: 38 * 530
  // * 4 = 80560 bytes. All eleven paints must stay below twice that, which a copy for each control
  // would far exceed.
  const std::size_t before = HeapInUse();
  digits[0]->widget()->grab();
  EXPECT_GE(HeapInUse(), before + kSheetBytes);
  for (auto& digit : digits) digit->widget()->grab();
  EXPECT_LT(HeapInUse(), before + 2 * kSheetBytes);
  for (auto& digit : digits) digit->Visible = false;
  EXPECT_LT(HeapInUse(), before + kSheetBytes / 2);
}

TEST_F(SpriteSheetTest, BadLoadsKeepTheOldSheet) {
  sheet.LoadAnimation(1025, 0, 0, 1, 10);
  sheet.Pause(9);
  // Zero rows and an unknown resource are both refused. Had the three-frame sheet been taken, the
  // index after the paint would be 0, not 9.
  sheet.LoadAnimation(1026, 0, 0, 1, 0);
  sheet.LoadAnimation(99999, 0, 0, 1, 3);
  Paint();
  EXPECT_EQ(sheet.FrameIndex(), 9) << "still the ten-frame sheet";
  sheet.LoadAnimation(1026, 0, 0, 1, 3);
  Paint();
  EXPECT_EQ(sheet.FrameIndex(), 0) << "9 on a three-frame sheet";
}

}  // namespace
