#pragma once

#include "rewards/reward_flags.h"

namespace rewards {

// The stakes, prizes and jade tasks: their state.
class Rewards {
 public:
  RewardFlags state;
};

}  // namespace rewards
