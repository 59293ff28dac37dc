/*
 * Animates a panel growing open and lets the left button drag it. The drag is split over three
 * calls: the press stores the grab point in MatchState and sets the flag control's Tag to "1",
 * moves shift the panel by the pointer's offset from that point, and the release clears the Tag.
 * The zoom lets events run between its steps, so other handlers may run before it returns.
 */
#include "match/panel_motion.h"

#include <cmath>

#include "match/match_records.h"
#include "platform/forms/input_codes.h"
#include "platform/forms/picture_box.h"

namespace match {
namespace {

constexpr int kZoomSteps = 10;
constexpr std::uint32_t kZoomStepMs = 20;
using forms::kLeftButton;
constexpr double kDragThreshold = 5;

}  // namespace

void ZoomShowPicture(forms::PictureBox& panel, platform::Clock& clock, const bool& appClosing, double width,
                     double height, double left, double top, double startLeft, double startTop) {
  panel.Visible = false;
  panel.ZOrder(0);
  panel.Move(startLeft, startTop, width / kZoomSteps, height / kZoomSteps);
  const double stepX = (left - startLeft) / kZoomSteps;
  const double stepY = (top - startTop) / kZoomSteps;
  for (int i = 0; i < kZoomSteps; ++i) {
    clock.Wait(kZoomStepMs);
    // appClosing is a reference read again after each wait, because events handled meanwhile may
    // set it.
    if (appClosing) {
      panel.Visible = false;
      return;
    }
    const double scale = static_cast<double>(i + 1) / kZoomSteps;
    // The last step uses the target values themselves, so no rounding from the divisions remains.
    if (i + 1 == kZoomSteps) {
      panel.Move(left, top, width, height);
    } else {
      panel.Move(startLeft + (i + 1) * stepX, startTop + (i + 1) * stepY, scale * width, scale * height);
    }
    panel.Visible = true;
  }
}

void DragPress(MatchState& state, forms::Control& flag, int Button, double X, double Y) {
  if (Button != kLeftButton) return;
  flag.Tag = QStringLiteral("1");
  state.panelPressX = static_cast<float>(X);
  state.panelPressY = static_cast<float>(Y);
}

bool DragMove(const MatchState& state, forms::Control& panel, const forms::Control& flag, int Button, double X,
              double Y) {
  if (Button != kLeftButton || flag.Tag.value() != u"1") return true;
  const double dx = X - state.panelPressX;
  const double dy = Y - state.panelPressY;
  // Offsets of 4 and 4 leave the panel alone; 5 and 0 move it.
  if (std::fabs(dx) < kDragThreshold && std::fabs(dy) < kDragThreshold) return false;
  panel.Move(panel.Left + dx, panel.Top + dy);
  return true;
}

void DragRelease(const MatchState& state, forms::Control& panel, forms::Control& flag, int Button, double X,
                 double Y) {
  if (Button != kLeftButton) return;
  flag.Tag = QString();
  panel.Move(panel.Left + X - state.panelPressX, panel.Top + Y - state.panelPressY);
}

}  // namespace match
