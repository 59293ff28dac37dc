#pragma once

#include <array>
#include <memory>

#include "platform/forms/timer.h"
#include "platform/forms/window.h"
#include "video/relay.h"
#include "video/video_state.h"
#include "video/zoom_window.h"

class Client;

namespace forms {
class Container;
}
namespace platform {
class Camera;
}
namespace ui {
struct ProgramWindows;
struct TableBars;
struct TableSurface;
}

namespace video {

struct VideoControls;

// The video subsystem: its state, the relay connection, the seats' redraw timers and the zoom
// windows, each window created on first use.
class Video {
 public:
  explicit Video(Client& c);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // Creates the seats' video frames, views and command strips and the own camera's preview on the
  // table surface.
  void Attach(const ui::TableSurface& s, platform::Camera& camera);
  VideoControls& controls() { return *controls_; }
  // The bars over the surface it was attached on: the top bar that shows a seat's video.
  ui::TableBars& bars() { return *bars_; }

  // The zoom windows: frm_Local, then frm_Remote1..4.
  ZoomWindows& zoomWindows() { return zoomWindows_; }

  // Timer_Vshow1..4, timers of the table window made with it: one redraw of a seat's frame after
  // its video opens; only position 1's interval is above 0, so only it ever fires.
  forms::Timer& Timer_Vshow(int k) { return *Timer_Vshow_[static_cast<std::size_t>(k)]; }
  void MakeSeatTimers(forms::Container& tableWindow);

  // Puts the zoom windows into the minimise, boss-key, caption-drag and shut-down lists.
  void AddProgramWindows(ui::ProgramWindows& w);

  VideoState state;
  Relay relay;

 private:
  // First, so the seats' timers and the zoom windows go before the controls.
  std::unique_ptr<VideoControls> controls_;
  ui::TableBars* bars_ = nullptr;
  ZoomWindows zoomWindows_;
  std::array<std::unique_ptr<forms::Timer>, 5> Timer_Vshow_;
};

}  // namespace video
