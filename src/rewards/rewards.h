#pragma once

#include <memory>

#include "rewards/prize_displays.h"
#include "rewards/reward_flags.h"

namespace rewards {

// The stakes, prizes and jade tasks: their state and the result displays.
class Rewards {
 public:
  RewardFlags state;
  // The result displays, built by the first layout of the panels; null before it.
  std::unique_ptr<PrizeDisplays> displays;
};

}  // namespace rewards
