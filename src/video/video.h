#pragma once

#include "platform/forms/window.h"
#include "video/video_state.h"
#include "video/zoom_window.h"

class Client;

namespace mainwindow {
struct ProgramWindows;
}

namespace video {

// The video subsystem: its state and the zoom windows, each created on first use.
class Video {
 public:
  explicit Video(Client& c);
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // The zoom windows: frm_Local, then frm_Remote1..4.
  ZoomWindows& zoomWindows() { return zoomWindows_; }

  // Puts the zoom windows into the minimise, boss-key, caption-drag and shut-down lists.
  void AddProgramWindows(mainwindow::ProgramWindows& w);

  VideoState state;

 private:
  ZoomWindows zoomWindows_;
};

}  // namespace video
