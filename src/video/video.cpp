/*
 * Owns the video subsystem's parts and hands out access to them. Attach must come before
 * controls() or bars() is used, and MakeSeatTimers before Timer_Vshow(), since those accessors
 * dereference pointers that are empty until then.
 */
#include "video/video.h"

#include "ui/program_windows.h"
#include "ui/table_surface.h"
#include "video/video_controls.h"

namespace video {

namespace {

constexpr int kSeatRedrawMs = 30;

}  // namespace

Video::Video(Client& c) : zoomWindows_(c) {}

// Defined here because the header only declares VideoControls, and the unique_ptr needs the full
// type to delete it.
Video::~Video() = default;

void Video::Attach(const ui::TableSurface& s, platform::Camera& camera) {
  bars_ = &s.bars;
  controls_ = std::make_unique<VideoControls>(s.surface, camera);
}

void Video::MakeSeatTimers(forms::Container& tableWindow) {
  for (int k = 1; k <= 4; ++k) {
    auto timer = std::make_unique<forms::Timer>(tableWindow);
    timer->Enabled = false;
    // Slot 0 of the array stays empty, so timers are indexed by screen position.
    timer->Interval = k == 1 ? kSeatRedrawMs : 0;
    Timer_Vshow_[static_cast<std::size_t>(k)] = std::move(timer);
  }
}

void Video::AddProgramWindows(ui::ProgramWindows& w) {
  // The list receives plain pointers into this object, so it must not be used after the object is
  // gone.
  w.frm_Local = &zoomWindows_[kLocalZoom];
  w.frm_Remote1 = &zoomWindows_[1];
  w.frm_Remote2 = &zoomWindows_[2];
  w.frm_Remote3 = &zoomWindows_[3];
  w.frm_Remote4 = &zoomWindows_[4];
}

}  // namespace video
