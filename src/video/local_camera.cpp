/*
 * Runs the own camera's preview over the own seat head and passes its frames on. Opening places
 * the view by the head, makes its settings, lays the props label around it and starts the capture;
 * state.videoDevice records whether that start worked and steers what is shown later. Each
 * captured frame is stored, sent to the peers and handed to the zoom window, while a failure
 * brings back the head picture.
 */
#include "video/local_camera.h"

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "props/props.h"
#include "video/relay_video.h"
#include "video/video_controls.h"

namespace video {

namespace {

// The capture component's settings made after opening the device, in this order; what they
// switch is its own business.
constexpr int kCaptureSwitchA = 0x68030004;
constexpr int kCaptureSwitchB = 0x68030002;
constexpr int kCaptureSwitchC = 0x68030001;
constexpr int kOwnPosition = 0;

// The preview over the own seat head, a little shorter than it, with the settings made.
void PlaceOverHead(forms::CaptureView& camera, const table::SeatControls& seats, float scale) {
  const forms::Image& head = seats.Tou[0];
  camera.Top = head.Top.value();
  camera.Left = head.Left.value();
  // The height gives up 7 at scale 1 and 5.46875 at scale 0.78125.
  camera.Height = head.Height.value() - 7 * static_cast<double>(scale);
  camera.Width = head.Width.value();
  camera.SetProperty(kCaptureSwitchA, 1);
  camera.SetProperty(kCaptureSwitchB, 1);
  camera.SetProperty(forms::CaptureView::kStreamParamB, 2);
  camera.SetProperty(kCaptureSwitchC, 0);
}

// The props plug-in's hover over the own seat is caught by this label around the preview.
void LayPropsLabelAround(rewards::RewardControls& r, const forms::CaptureView& camera) {
  forms::Label& around = r.Proponeself;
  // The label starts 10 above and 10 left of the preview, so the added sizes leave it 25 past the
  // bottom and 5 past the right.
  around.Top = camera.Top.value() - 10;
  around.Left = camera.Left.value() - 10;
  around.Height = camera.Height.value() + 35;
  around.Width = camera.Width.value() + 15;
  around.Enabled = true;
  around.ZOrder(0);
}

// Changes only what is visible; the capture is not stopped here.
void ShowHeadInFront(Client& c) {
  VideoControls& v = c.video().controls();
  forms::Image& head = c.table().seats().Tou[0];
  head.Visible = true;
  head.ZOrder(0);
  v.vcap1.Visible = false;
  v.PicLocal[0].Visible = false;
  v.Tiplbl.Visible = false;
}

}  // namespace

void TellPluginSeatVideo(Client& c, int position, bool hidden) {
  c.propsPlugin().rec_state(props::PluginReport::SeatVideo, hidden, position);
}

void OpenLocalCamera(VideoControls& v, const table::SeatControls& seats, rewards::RewardControls& r,
                     float scale, VideoState& state) {
  forms::CaptureView& camera = v.vcap1;
  camera.Visible = false;
  camera.OpenDevice();
  PlaceOverHead(camera, seats, scale);
  camera.Visible = false;
  LayPropsLabelAround(r, camera);

  // StartCapture returns 0 on success.
  state.videoDevice = camera.StartCapture() == 0;
  if (state.videoDevice) {
    v.PicLocal[0].Visible = true;
    camera.Visible = true;
    // The control raised last lies in front: the camera goes over the props label, then the strip
    // over the camera.
    camera.ZOrder(0);
    v.PicLocal[0].ZOrder(0);
  } else {
    camera.Visible = false;
  }
}

void ShowLocalVideo(Client& c, bool running, bool hidden) {
  // A set hidden wins over running; with both clear nothing changes and the plug-in is not told.
  if (hidden) {
    ShowHeadInFront(c);
    TellPluginSeatVideo(c, kOwnPosition, true);
  } else if (running) {
    VideoControls& v = c.video().controls();
    c.table().seats().Tou[0].Visible = true;
    TellPluginSeatVideo(c, kOwnPosition, false);
    v.vcap1.Visible = true;
    v.PicLocal[0].Visible = true;
    v.vcap1.ZOrder(0);
  }
}

void InitLocalVideo(Client& c) {
  VideoState& state = c.video().state;
  // The order matters: with video off BeginPhase is not reached, so the camera step is not used up
  // for this hand.
  if (!state.videoOn || !BeginPhase(state, Phase::CameraStart)) return;
  VideoControls& v = c.video().controls();
  v.PicLocal[0].Visible = false;
  v.vcap1.Visible = false;
  // A camera that already runs is not opened again; it stays hidden until ShowLocalVideo.
  if (!state.videoDevice) {
    forms::CaptureView& camera = v.vcap1;
    camera.OpenDevice();
    PlaceOverHead(camera, c.table().seats(), c.window.ScaleX);
    LayPropsLabelAround(c.rewards().controls(), camera);
    camera.Visible = false;
    state.videoDevice = camera.StartCapture() == 0;
    // Shown by the hand start's ShowLocalVideo.
    if (state.videoDevice) v.PicLocal[0].Top = camera.Top.value() + camera.Height.value();
  }
  if (!state.videoDevice) c.systemLines().AddTickerLine(QString::fromUtf16(kNoCameraNotice));
}

void vcap1_FrameCaptured(Client& c, const QByteArray& Data) {
  c.video().state.VideoFrameLocal = Data;
  SendToPeers(c.video().relay, c.video().state, Data);
  DrawIntoZoomWindow(c, kLocalZoom, Data);
}

void vcap1_CaptureFailed(Client& c) {
  // A failure while the camera already counts as closed is ignored, so repeated reports add one
  // ticker line and not several.
  if (!c.video().state.videoDevice) return;
  c.video().state.videoDevice = false;
  ShowHeadInFront(c);
  c.systemLines().AddTickerLine(QString::fromUtf16(kNoCameraNotice));
}

}  // namespace video
