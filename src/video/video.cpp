#include "video/video.h"

#include "mainwindow/window_state.h"

namespace video {

Video::Video(Client& c) : zoomWindows_(c) {}

void Video::AddProgramWindows(mainwindow::ProgramWindows& w) {
  w.frm_Local = &zoomWindows_[kLocalZoom];
  w.frm_Remote1 = &zoomWindows_[1];
  w.frm_Remote2 = &zoomWindows_[2];
  w.frm_Remote3 = &zoomWindows_[3];
  w.frm_Remote4 = &zoomWindows_[4];
}

}  // namespace video
