#include "rewards/hover_buttons.h"

namespace rewards {
namespace {

const QString kRest = QStringLiteral("0");
const QString kHover = QStringLiteral("1");

}  // namespace

void ShowHoverPicture(resources::PictureState& pictures, RewardControls& r, const HoverButton& b) {
  forms::Image& button = r.*b.button;
  if (button.Tag.value() == kHover) return;
  button.Tag = kHover;
  resources::LoadResPicture(pictures, b.hover, "GIF", button);
}

void ShowRestPicture(resources::PictureState& pictures, forms::Image& button, int normal) {
  if (button.Tag.value() == kRest) return;
  button.Tag = kRest;
  resources::LoadResPicture(pictures, normal, "GIF", button);
}

}  // namespace rewards
