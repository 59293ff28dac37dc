#pragma once

#include <cstdint>

#include "rewards/goods_state.h"

namespace rewards {

// The stake, prize and jade-task flags that make the main loop call their step routines, and the
// deferred cigarette purchase the dispatcher sends at the end of a hand, and where the goods data lie.
struct RewardFlags {
  bool myPrizeAnimOn = false;
  bool prizePoolAnimOn = false;
  bool jadeFinishShown = false;
  bool resultShowPending = false;
  bool readyPending = false;
  std::uint32_t resultShowTick = 0;  // monotonic ms at the end of the hand
  bool stakeSyncDone = false;
  std::int32_t stakeLimit = 0;  // below 1: not computed yet
  bool handRunningBuy = false;
  bool buySmokePending = false;
  int g_buy_smoke_num = 0;  // cigarettes of the deferred purchase

  // The goods-window button Bank shows its hover picture.
  bool bankHover = false;
  // The ready chain and the result displays' clocks (monotonic ms).
  std::uint32_t readyChainTick = 0;  // the start-button press or the chain's last step
  std::uint32_t jadeAnimTick = 0;    // the start of the jade display

  rewards::GoodsState goods;
};

}  // namespace rewards
