#include "chat/system_ticker.h"
#include "mainwindow/table_layout_steps.h"
#include "video/video_state.h"

namespace mainwindow {

namespace {

// The capture component's settings made after opening the device, in this order; what they
// switch is its own business.
constexpr int kCaptureSettingA = 0x68030004;
constexpr int kCaptureSettingB = 0x68030002;
constexpr int kCaptureSettingC = 0x68030005;
constexpr int kCaptureSettingD = 0x68030001;

}  // namespace

void StartCameraPreview(video::VideoControls& v, const table::SeatControls& seats, props::RewardControls& r,
                        chat::ChatControls& chat, LayoutScale s, video::VideoState& state) {
  forms::CaptureView& camera = v.vcap1;
  camera.Visible = false;
  camera.OpenDevice();
  const forms::Image& head = seats.Tou[0];
  camera.Top = TopOf(head);
  camera.Left = LeftOf(head);
  camera.Height = HeightOf(head) - s(7);
  camera.Width = WidthOf(head);
  camera.SetProperty(kCaptureSettingA, 1);
  camera.SetProperty(kCaptureSettingB, 1);
  camera.SetProperty(kCaptureSettingC, 2);
  camera.SetProperty(kCaptureSettingD, 0);
  camera.Visible = false;

  // The props plug-in's hover over the own seat is caught by this label around the preview.
  forms::Label& around = r.Proponeself;
  around.Top = TopOf(camera) - 10;
  around.Left = LeftOf(camera) - 10;
  around.Height = HeightOf(camera) + 35;
  around.Width = WidthOf(camera) + 15;
  around.Enabled = true;
  around.ZOrder(0);

  state.videoDevice = camera.StartCapture() == 0;
  if (state.videoDevice) {
    v.PicLocal[0].Visible = true;
    camera.Visible = true;
    camera.ZOrder(0);
    v.PicLocal[0].ZOrder(0);
  } else {
    camera.Visible = false;
    chat::AddTickerLine(chat, QStringLiteral("您没有视频设备或您的视频源正在使用。"));
  }
}

}  // namespace mainwindow
