#include "video/hand_video_steps.h"

#include "app/client.h"
#include "video/video.h"
#include "video/local_camera.h"

namespace video {

namespace {

enum Phase { kCameraStart = 1, kRelayLogin = 2, kSeatConnection = 3, kClose = 4 };

void LoginVideoServer(VideoState& v) {
  if (!v.videoFirstLogin || v.VideoPhaseDone[kRelayLogin]) return;
  v.VideoPhaseDone[kRelayLogin] = true;
  v.VideoPhaseDone[kClose] = false;
}

}  // namespace

void HandStartVideoSteps(Client& c) {
  LoginVideoServer(c.video().state);
  InitLocalVideo(c);
  ShowLocalVideo(c, c.video().state.videoDevice, false);
  c.video().state.g_iChangeNum = 0;
}

void ConnectSeatVideos(VideoState& v) {
  if (!v.videoFirstLogin || v.VideoPhaseDone[kSeatConnection]) return;
  v.VideoPhaseDone[kSeatConnection] = true;
  v.VideoPhaseDone[kClose] = false;
}

void CloseTableVideo(VideoState& v) {
  if (!v.videoFirstLogin || v.VideoPhaseDone[kClose]) return;
  v.VideoPhaseDone[kClose] = true;
  v.VideoPhaseDone[kCameraStart] = false;
  v.VideoPhaseDone[kRelayLogin] = false;
  v.VideoPhaseDone[kSeatConnection] = false;
}

void ClearVideoOnLeave(VideoState& v) {
  v.videoDevice = false;
  v.VideoPhaseDone.fill(false);
}

}  // namespace video
