/*
 * Drives a CaptureView on a form with a fake camera and checks when a capture starts, which frames
 * get through and how it ends. The fixture records what the view raises: whole frames in captured,
 * failures as a count. A test opens the device first, then starts the capture, then has the camera
 * deliver or fail.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "platform/forms/form.h"
#include "platform/video/capture_view.h"
#include "support/fake_camera.h"
#include "support/fake_clock.h"

namespace {

class CameraForm : public forms::Form {
 public:
  CameraForm(platform::Clock& clock, platform::Camera& camera) : Form(clock), vcap1(*this, camera) {}
  forms::CaptureView vcap1;
};

class CaptureViewTest : public ::testing::Test {
 protected:
  CaptureViewTest() {
    camera.present = true;
    form.vcap1.FrameCaptured = [this](const QByteArray& frame) { captured.push_back(frame); };
    form.vcap1.CaptureFailed = [this] { ++failures; };
  }

  // The form keeps to this order: it is built from the clock and the camera, so both must be
  // declared before it and outlive it.
  FakeClock clock;
  FakeCamera camera;
  CameraForm form{clock, camera};
  std::vector<QByteArray> captured;
  int failures = 0;
};

TEST_F(CaptureViewTest, StartsOnlyAnOpenDeviceWithACamera) {
  // StartCapture returns 0 when the capture runs and 1 when it is refused.
  EXPECT_EQ(form.vcap1.StartCapture(), 1) << "device not open";
  form.vcap1.OpenDevice();
  camera.present = false;
  EXPECT_EQ(form.vcap1.StartCapture(), 1) << "no camera";
  camera.present = true;
  EXPECT_EQ(form.vcap1.StartCapture(), 0);
  EXPECT_TRUE(camera.running);
  form.vcap1.CloseDevice();
  EXPECT_FALSE(camera.running);
  EXPECT_EQ(form.vcap1.StartCapture(), 1) << "closed again";
}

TEST_F(CaptureViewTest, ShowsAndPassesOnWholeFramesOnly) {
  form.vcap1.OpenDevice();
  ASSERT_EQ(form.vcap1.StartCapture(), 0);
  const QByteArray first = camera.Deliver();
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0], first);
  EXPECT_EQ(form.vcap1.Shown().size(), QSize(160, 120));

  // Kept to show that a bad frame leaves the last good picture standing instead of blanking the
  // view.
  const QImage shown = form.vcap1.Shown();
  QByteArray truncated = FakeCamera::Synthetic(1);
  truncated.chop(1);
  for (const QByteArray& bad : {QByteArray(), truncated, QByteArray(5000, 'B')}) camera.Deliver(bad);
  EXPECT_EQ(captured.size(), 1u);
  EXPECT_EQ(form.vcap1.Shown(), shown);
}

TEST_F(CaptureViewTest, AFailingCameraEndsTheCaptureOnce) {
  form.vcap1.OpenDevice();
  ASSERT_EQ(form.vcap1.StartCapture(), 0);
  camera.Fail();
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(form.vcap1.Capturing());
  EXPECT_FALSE(camera.running);
  // Setting the flag by hand makes the fake look started although the view has ended its capture.
  camera.running = true;  // a late frame or failure of the ended capture
  camera.Deliver();
  camera.Fail();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(captured.empty());
}

}  // namespace
