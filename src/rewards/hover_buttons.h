#pragma once

#include "resources/picture_loader.h"
#include "rewards/reward_controls.h"

namespace rewards {

// The Tag of a stake panels' button at rest and while hovered.
inline const QString kButtonAtRest = QStringLiteral("0");
inline const QString kButtonHovered = QStringLiteral("1");

// A button of the stake panels with its normal and hover pictures; its Tag tells which it shows.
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
