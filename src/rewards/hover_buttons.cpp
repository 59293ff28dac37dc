/*
 * Swaps button pictures between normal and hover, with the button's Tag recording which one is up,
 * so the stream of mouse moves loads a GIF only on a change.
 */
#include "rewards/hover_buttons.h"

namespace rewards {
void ShowHoverPicture(resources::PictureState& pictures, RewardControls& r, const HoverButton& b) {
  forms::Image& button = r.*b.button;
  if (button.Tag.value() == kButtonHovered) return;
  button.Tag = kButtonHovered;
  resources::LoadResPicture(pictures, b.hover, "GIF", button);
}

void ShowRestPicture(resources::PictureState& pictures, forms::Image& button, int normal) {
  if (button.Tag.value() == kButtonAtRest) return;
  button.Tag = kButtonAtRest;
  resources::LoadResPicture(pictures, normal, "GIF", button);
}

}  // namespace rewards
