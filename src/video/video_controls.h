#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/video/camera.h"
#include "platform/video/capture_view.h"
#include "platform/video/video_transport.h"
#include "platform/video/video_view.h"

namespace video {

// The table window's video controls: a frame, a view and an "open video" icon at each other seat,
// a command strip per seat with four icons each, the own camera's preview and the peer transport.
struct VideoControls {
  VideoControls(forms::Container& tableSurface, platform::Camera& camera);

  forms::ControlArray<forms::Image> ImgKuang;  // the seat video frames of positions 1..4 ("Kuang": frame)
  forms::ControlArray<forms::VideoView> vshow1;
  forms::ControlArray<forms::Image> ImgShow;
  // The command strips of positions 0..4, measuring in pixels.
  forms::ControlArray<forms::PixelPictureBox> PicLocal;
  // The command icons, four in each strip: ImCmd(4k .. 4k + 3) lie in PicLocal(k).
  forms::ControlArray<forms::Image> ImCmd;
  forms::CaptureView vcap1;
  forms::TextBox Tiplbl;  // the tooltip of the own strip's buttons
  // The one redraw of the last frame 100 ms after a zoom window opens or changes its size.
  forms::Timer Timer_Zoom;
  forms::VideoTransport P2PSocket1;
};

}  // namespace video
