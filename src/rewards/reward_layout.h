#pragma once

#include "resources/picture_loader.h"
#include "rewards/reward_controls.h"
#include "ui/layout_scale.h"

namespace rewards {

// The VIP panel, hidden, and the jade buttons: the exchange shown with its picture, the task
// hidden until the server offers one.
void PlaceVipPanelAndJadeButtons(RewardControls& r, ui::LayoutScale s, resources::PictureState& pictures);

}  // namespace rewards
