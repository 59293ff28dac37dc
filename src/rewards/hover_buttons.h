#pragma once

#include "resources/picture_loader.h"
#include "rewards/reward_controls.h"

namespace rewards {

// A button of the stake panels with its normal and hover pictures; its Tag is "0" at rest and "1"
// while hovered.
struct HoverButton {
  forms::Image RewardControls::*button;
  int normal;
  int hover;
};

// The hover picture, unless the button shows it already.
void ShowHoverPicture(resources::PictureState& pictures, RewardControls& r, const HoverButton& b);
// The normal picture, unless the button is at rest already.
void ShowRestPicture(resources::PictureState& pictures, forms::Image& button, int normal);

}  // namespace rewards
