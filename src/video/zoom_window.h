#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/window.h"
#include "platform/video/video_view.h"
#include "resources/picture_loader.h"

class Client;

namespace video {

enum class ZoomStep { Small = 0, Normal = 1, Large = 2 };

inline constexpr int kLocalZoom = 0;  // frm_Local; 1..4 are frm_Remote1..4, by screen position
inline constexpr int kZoomWindows = 5;

// A zoom window: one video picture enlarged in a borderless window of three sizes, with its close,
// enlarge and shrink buttons along the top, dragged by its frame. Measures in twips.
class ZoomForm : public forms::Form {
 public:
  ZoomForm(platform::Clock& clock, int index);

  const int index;
  forms::VideoView vshow1{*this};
  // 0 close, 1 enlarge, 2 shrink, right to left.
  forms::ControlArray<forms::Image> ImgCmd{*this, 0, 2};
  // 3 on the small layout: the frame pictures of its sizes are the later three.
  int framePicOffset = 0;
  // Kept rather than read off the width, which the window system may round.
  ZoomStep step = ZoomStep::Normal;
};

// The five zoom windows, each created on first use.
class ZoomWindows {
 public:
  explicit ZoomWindows(Client& c);
  forms::Window<ZoomForm>& operator[](int index) { return windows_[static_cast<std::size_t>(index)]; }

 private:
  std::array<forms::Window<ZoomForm>, kZoomWindows> windows_;
};

std::unique_ptr<ZoomForm> CreateZoomForm(Client& c, int index);

// The load step: topmost, the normal size, its frame picture and the buttons' first layout.
void Form_Load(ZoomForm& f, resources::PictureState& pictures, float scale);
// ImgCmd_Click: 0 closes the window, 1 enlarges it and 2 shrinks it by one step.
void ImgCmd_Click(Client& c, int window, int Index);

// A strip's zoom button: closes the zoom window when it is shown, else opens it beside the table
// (the own one below the centre, those of the seats above it) and has it redrawn.
void ToggleZoom(Client& c, int index);
// A new frame of the window's picture, drawn while the window is shown.
void DrawIntoZoomWindow(Client& c, int index, const QByteArray& frame);
// MainForm.Timer_Zoom_Timer: one redraw of the last frame, in the window named last, if it is open.
void Timer_Zoom_Timer(Client& c);

}  // namespace video
