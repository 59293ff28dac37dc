/*
 * Strings together the video steps for a hand's start and for leaving the table.
 */
#include "video/hand_video_steps.h"

#include "client/client.h"
#include "video/local_camera.h"
#include "video/relay_video.h"
#include "video/video.h"

namespace video {

void HandStartVideoSteps(Client& c) {
  LoginVideoServer(c);
  InitLocalVideo(c);
  // Follows InitLocalVideo, which may hide the preview and change videoDevice.
  ShowLocalVideo(c, c.video().state.videoDevice, false);
  c.video().state.g_iChangeNum = 0;
}

void ClearVideoOnLeave(Client& c) {
  TearDownSeatVideos(c);
  VideoState& v = c.video().state;
  v.videoDevice = false;
  v.VideoPhaseDone.fill(false);
}

}  // namespace video
