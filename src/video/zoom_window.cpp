/*
 * Opens, sizes, places and redraws the five picture windows: index 0 shows the own camera, 1 to 4
 * the other positions. CreateZoomForm wires a form's handlers, Form_Load gives it the normal size,
 * and its buttons then change the size by one step or unload it. A view gets its picture either
 * from DrawIntoZoomWindow as a frame comes, or from a timer that shows the stored last frame after
 * an opening or a size change. Layouts are in design twips, multiplied by the client's scale.
 */
#include "video/zoom_window.h"

#include <QPainter>

#include "client/client.h"
#include "video/video.h"
#include "platform/forms/caption_drag.h"
#include "platform/forms/input_codes.h"
#include "video/video_controls.h"

namespace video {

namespace {

using forms::kLeftButton;
enum ZoomButton { kCloseButton = 0, kEnlargeButton = 1, kShrinkButton = 2 };

// A size step in twips of the design: the window, the view inside it and the buttons' top.
struct StepLayout {
  double width, height;
  double viewLeft, viewTop, viewWidth, viewHeight;
  double buttonsTop;
};
// ZoomStep's values index the rows, so their order must match. Each view is 4:3, as in 3840 x
// 2880.
constexpr std::array<StepLayout, 3> kSteps{{
    {2625, 2070, 110, 230, 2400, 1800, 30},
    {4140, 3225, 150, 240, 3840, 2880, 0},
    {6510, 5115, 240, 480, 6000, 4500, 80},
}};

const StepLayout& LayoutOf(ZoomStep step) { return kSteps[static_cast<std::size_t>(step)]; }

// The buttons' pictures, 17 x 16 pixels on wood: a cross, an enlarge mark and a bar.
QPixmap ButtonFace(int button) {
  QPixmap face(17, 16);
  face.fill(QColor(0x8B, 0x5A, 0x2B));
  QPainter p(&face);
  p.setPen(QPen(QColor(0xF5, 0xE6, 0xC8), 2));
  switch (button) {
    case kCloseButton:
      p.drawLine(4, 4, 12, 11);
      p.drawLine(12, 4, 4, 11);
      break;
    case kEnlargeButton:
      p.drawRect(4, 4, 8, 7);
      break;
    default:
      p.drawLine(4, 8, 12, 8);
      break;
  }
  return face;
}

void LoadFramePicture(ZoomForm& f, resources::PictureState& pictures, ZoomStep step) {
  // Offset 3 and the large step give 3 + 2 = 5, so the picture table needs entries 0 to 5.
  const int entry = static_cast<int>(step) + f.framePicOffset;
  resources::LoadResPicture(pictures, resources::PictureId(pictures.ZoomWindowFramePics[entry]), "GIF", f);
}

void PlaceView(ZoomForm& f, const StepLayout& s, float scale) {
  f.vshow1.Width = s.viewWidth * scale;
  f.vshow1.Height = s.viewHeight * scale;
  f.vshow1.Top = s.viewTop * scale;
  f.vshow1.Left = s.viewLeft * scale;
}

// The window's place beside the table window's centre, by its index and size; a large window
// goes near the table's corner.
void PlaceBesideTable(ZoomForm& f, const forms::Form& table) {
  const double L = table.Left.value(), T = table.Top.value(), W = table.Width.value(), H = table.Height.value();
  const double w = f.Width.value(), h = f.Height.value();
  if (f.step == ZoomStep::Large) {
    f.Left = f.index == 2 ? W - w - 0.05 * W : L + 0.05 * W;
    f.Top = f.index == kLocalZoom ? H - h - 0.07 * H : T + 0.07 * H;
    return;
  }
  // Centred on the table, then shifted by a fifth of it. With the table at left 0 and 10000 wide,
  // a window 4000 wide is centred at 3000 and lands at 5000 for index 2, at 1000 for the others.
  const double across = f.index == 2 ? 0.2 : -0.2;
  const double down = f.index == kLocalZoom ? 0.2 : -0.2;
  f.Top = T + (H - h) / 2 + down * H;
  f.Left = L + (W - w) / 2 + across * W;
}

// A seat's window as its zoom button opens it: above the table's centre, position 1 to the left, 2
// in the middle, 3 and 4 to the right, whatever its size.
void PlaceAboveTableForSeat(ZoomForm& f, const forms::Form& table) {
  // Holds only for the opening: a later size change places the window by PlaceBesideTable instead.
  const double L = table.Left.value(), T = table.Top.value(), W = table.Width.value(), H = table.Height.value();
  const double across = f.index == 1 ? -0.25 : f.index == 2 ? 0.0 : 0.25;
  f.Top = (H - f.Height.value()) / 2 + T - 0.2 * H;
  f.Left = (W - f.Width.value()) / 2 + L + across * W;
}

void LayOutButtons(ZoomForm& f, ZoomStep to, bool grows, float scale) {
  // Works on the buttons' present size, so it fits a change of exactly one step. At scale 1 a
  // width of 225 grows to 337.5 or shrinks to 150, and the way back restores it.
  const double factor = grows ? 3.0 / 2.0 : 2.0 / 3.0;
  for (int i = 0; i <= 2; ++i) {
    f.ImgCmd[i].Width = f.ImgCmd[i].Width.value() * factor;
    f.ImgCmd[i].Height = f.ImgCmd[i].Height.value() * factor;
  }
  const StepLayout& s = LayoutOf(to);
  if (to == ZoomStep::Normal) {
    constexpr std::array<double, 3> kNormalLefts{3750, 3380, 3000};
    for (int i = 0; i <= 2; ++i) f.ImgCmd[i].Left = kNormalLefts[static_cast<std::size_t>(i)] * scale;
  } else {
    const double margin = to == ZoomStep::Small ? 80 : 150;
    // Chained from the right edge, so the window and the buttons must have their new widths by
    // now. Large at scale 1: 6510 - 337.5 - 150 = 6022.5, then 5625 and 5227.5.
    f.ImgCmd[0].Left = f.Width.value() - f.ImgCmd[0].Width.value() - margin * scale;
    for (int i = 1; i <= 2; ++i) {
      f.ImgCmd[i].Left = f.ImgCmd[i - 1].Left.value() - f.ImgCmd[i].Width.value() - 60 * scale;
    }
  }
  for (int i = 0; i <= 2; ++i) f.ImgCmd[i].Top = s.buttonsTop * scale;
}

void SwitchRedrawOn(Client& c, int window) {
  // One index serves the five windows: of two requests made before the timer fires, only the later
  // window is redrawn.
  c.video().state.ZoomWindowIndex = window;
  c.video().controls().Timer_Zoom.Enabled = true;
}

void ChangeStep(Client& c, ZoomForm& f, ZoomStep to) {
  const float scale = c.window.ScaleX;
  // Compared before f.step is overwritten below; afterwards it would be false even for a larger
  // size, and the buttons would shrink.
  const bool grows = to > f.step;
  const StepLayout& s = LayoutOf(to);
  LoadFramePicture(f, c.pictures, to);
  f.Width = s.width * scale;
  f.Height = s.height * scale;
  // Set before PlaceBesideTable, which chooses its rule by the step and reads the new width and
  // height.
  f.step = to;
  PlaceBesideTable(f, c.tableWindow());
  PlaceView(f, s, scale);
  SwitchRedrawOn(c, f.index);
  LayOutButtons(f, to, grows, scale);
}

const QByteArray& LastFrameOf(const VideoState& v, int window) {
  // The index is not checked here; the caller has to keep it within 0 to 4.
  return window == kLocalZoom ? v.VideoFrameLocal : v.VideoFrame[static_cast<std::size_t>(window)];
}

}  // namespace

ZoomForm::ZoomForm(platform::Clock& clock, int index) : Form(clock), index(index) {
  const std::array<const char16_t*, 3> tips{u"关闭", u"放大", u"缩小"};
  for (int i = 0; i <= 2; ++i) {
    ImgCmd[i].Stretch = true;
    ImgCmd[i].Picture = ButtonFace(i);
    // Only the own window has tips: close, enlarge, shrink.
    if (index == kLocalZoom) ImgCmd[i].ToolTipText = QString::fromUtf16(tips[static_cast<std::size_t>(i)]);
  }
}

// The factories hold a reference to the client, which must outlive them. Each one's number must
// equal its place in the array, because the click handler finds its window by it.
ZoomWindows::ZoomWindows(Client& c)
    : windows_{forms::Window<ZoomForm>{[&c] { return CreateZoomForm(c, 0); }},
               forms::Window<ZoomForm>{[&c] { return CreateZoomForm(c, 1); }},
               forms::Window<ZoomForm>{[&c] { return CreateZoomForm(c, 2); }},
               forms::Window<ZoomForm>{[&c] { return CreateZoomForm(c, 3); }},
               forms::Window<ZoomForm>{[&c] { return CreateZoomForm(c, 4); }}} {}

void Form_Load(ZoomForm& f, resources::PictureState& pictures, float scale) {
  f.MakeTopmost();
  // Must precede LoadFramePicture, which adds it to the step: below scale 1 the normal size takes
  // entry 1 + 3 = 4.
  f.framePicOffset = scale < 1.0f ? 3 : 0;
  f.step = ZoomStep::Normal;
  LoadFramePicture(f, pictures, ZoomStep::Normal);
  f.vshow1.SetProperty(forms::VideoView::kDisplaySwitchA, 1);
  f.vshow1.SetProperty(forms::VideoView::kDisplaySwitchB, 1);
  const StepLayout& s = LayoutOf(ZoomStep::Normal);
  f.Width = s.width * scale;
  f.Height = s.height * scale;
  PlaceView(f, s, scale);
  const double w = 225 * static_cast<double>(scale);
  for (int i = 0; i <= 2; ++i) {
    f.ImgCmd[i].Width = w;
    f.ImgCmd[i].Height = 240 * static_cast<double>(scale);
    // Needs the window's width and the view's left set above. At scale 1 the lefts are 3765,
    // 3427.5 and 3090: half a button between neighbours, and the close button ends at 3990, flush
    // with the view's right edge.
    f.ImgCmd[i].Left = f.Width.value() - f.vshow1.Left.value() - (i + 1) * w - i * w / 2;
    f.ImgCmd[i].Top = 0;
  }
}

void ImgCmd_Click(Client& c, int window, int Index) {
  forms::Window<ZoomForm>& w = c.video().zoomWindows()[window];
  ZoomForm* f = w.IfLoaded();
  if (!f) return;
  if (Index == kCloseButton) {
    w.Unload();
  } else if (Index == kEnlargeButton && f->step != ZoomStep::Large) {
    // The test against the large step keeps the sum within ZoomStep and kSteps; at the end sizes a
    // press does nothing.
    ChangeStep(c, *f, static_cast<ZoomStep>(static_cast<int>(f->step) + 1));
  } else if (Index == kShrinkButton && f->step != ZoomStep::Small) {
    ChangeStep(c, *f, static_cast<ZoomStep>(static_cast<int>(f->step) - 1));
  }
}

void ToggleZoom(Client& c, int index) {
  // The array access below does not check its index.
  if (index < 0 || index >= kZoomWindows) return;
  forms::Window<ZoomForm>& w = c.video().zoomWindows()[index];
  if (w.Shown()) {
    w.Unload();
    return;
  }
  ZoomForm& f = w.Get();
  f.Show();
  f.MakeTopmost();
  if (index == kLocalZoom) {
    PlaceBesideTable(f, c.tableWindow());
  } else {
    PlaceAboveTableForSeat(f, c.tableWindow());
  }
  // Otherwise the new window would get no picture until the next frame came in.
  SwitchRedrawOn(c, index);
}

void DrawIntoZoomWindow(Client& c, int index, const QByteArray& frame) {
  forms::Window<ZoomForm>& w = c.video().zoomWindows()[index];
  // Tested before Get, which would create a form for a window nobody opened.
  if (!w.Shown()) return;
  forms::VideoView& view = w.Get().vshow1;
  view.ShowFrame(frame);
  view.Visible = true;
  view.ZOrder(0);
}

void Timer_Zoom_Timer(Client& c) {
  // Switched off first, so one request gives one redraw until SwitchRedrawOn starts it again.
  c.video().controls().Timer_Zoom.Enabled = false;
  const int window = c.video().state.ZoomWindowIndex;
  if (window < 0 || window >= kZoomWindows) return;
  // A window closed meanwhile stays closed.
  if (ZoomForm* f = c.video().zoomWindows()[window].IfLoaded()) f->vshow1.ShowFrame(LastFrameOf(c.video().state, window));
}

std::unique_ptr<ZoomForm> CreateZoomForm(Client& c, int index) {
  auto form = std::make_unique<ZoomForm>(c.platform().clock, index);
  ZoomForm& f = *form;
  // The handlers may keep a reference to the form: it lives on the heap and stays put when the
  // pointer is handed on.
  f.Load = [&c, &f] { Form_Load(f, c.pictures, c.window.ScaleX); };
  f.MouseDown = [&f](int Button, int, double X, double Y) {
    if (Button == kLeftButton) forms::DragByCaption(f, X, Y);
  };
  // The captured index names the window, the parameter Index the button.
  f.ImgCmd.Click = [&c, index](int Index) { ImgCmd_Click(c, index, Index); };
  return form;
}

}  // namespace video
