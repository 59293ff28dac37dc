/*
 * Connects the events of the video controls to their handler functions, which keep no reference of
 * their own and receive the client with each call. It needs the controls to be attached already,
 * and the client must outlive them, as the handlers hold it by reference.
 */
#include "video/video_events.h"

#include "client/client.h"
#include "video/local_camera.h"
#include "video/relay_video.h"
#include "video/strip_buttons.h"
#include "video/video.h"
#include "video/video_controls.h"
#include "video/video_panel.h"
#include "video/zoom_window.h"

namespace video {

void WireVideoEvents(Client& c, forms::Container& tableWindow) {
  VideoControls& v = c.video().controls();
  v.vcap1.FrameCaptured = [&c](const QByteArray& frame) { vcap1_FrameCaptured(c, frame); };
  v.vcap1.CaptureFailed = [&c] { vcap1_CaptureFailed(c); };
  v.ImCmd.Click = [&c](int Index) { ImCmd_Click(c, Index); };
  v.ImCmd.MouseMove = [&c, &v](int Index, int, int, double, double) {
    ImCmd_MouseMove(v, c.video().state, c.pictures, c.window.ScaleX, Index);
  };
  v.Timer_Zoom.OnTimer = [&c] { Timer_Zoom_Timer(c); };
  v.ImgShow.Click = [&c](int Index) { ImgShow_Click(c, Index); };
  // Creates the timers that the next line gives their handlers, so it has to come first.
  c.video().MakeSeatTimers(tableWindow);
  // The position k is captured by value; each timer keeps its own number after the loop ends.
  for (int k = 1; k <= kRelaySlots; ++k) c.video().Timer_Vshow(k).OnTimer = [&c, k] { Timer_Vshow_Timer(c, k); };
  v.PicLocal.MouseMove = [&c, &v](int, int, int, double, double) { PicLocal_MouseMove(v, c.video().state, c.pictures); };
}

}  // namespace video
