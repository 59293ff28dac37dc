/*
 * Lets the once-per-hand video steps run once: BeginPhase marks a step done, the close clears the
 * other marks, and the login or connection clears the close's.
 */
#include "video/video_state.h"

namespace video {

void InitVideoState(VideoState& v) {
  v.videoOn = false;
  v.videoFirstLogin = true;
  v.g_iChangeNum = 0;
  // With no mark set, a close is due even before a login.
  v.VideoPhaseDone.fill(false);
  v.RelayLoggedIn = false;
}

bool BeginPhase(VideoState& v, Phase phase) {
  std::array<bool, 5>& done = v.VideoPhaseDone;
  const auto p = static_cast<std::size_t>(phase);
  if (!v.videoFirstLogin || done[p]) return false;
  done[p] = true;
  if (phase == Phase::Close) {
    for (Phase other : {Phase::CameraStart, Phase::RelayLogin, Phase::SeatConnection}) {
      done[static_cast<std::size_t>(other)] = false;
    }
  } else if (phase != Phase::CameraStart) {
    done[static_cast<std::size_t>(Phase::Close)] = false;
  }
  return true;
}

}  // namespace video
