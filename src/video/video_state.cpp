#include "video/video_state.h"

namespace video {

void InitVideoState(VideoState& v) {
  v.videoOn = false;
  v.videoFirstLogin = true;
  v.g_iChangeNum = 0;
  v.VideoPhaseDone.fill(false);
}

}  // namespace video
