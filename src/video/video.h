#pragma once

#include "video/video_state.h"

namespace video {

// The video subsystem: its state.
class Video {
 public:
  VideoState state;
};

}  // namespace video
