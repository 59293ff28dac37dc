#pragma once

namespace video {

// The state of the video subsystem.
struct VideoState {
  bool videoDevice = false;  // the own camera's preview runs
};

}  // namespace video
