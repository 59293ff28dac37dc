#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "rewards/draw_result.h"
#include "rewards/goods_state.h"
#include "rewards/jade_tasks.h"
#include "rewards/pool_roll.h"
#include "rewards/prize_ranking.h"

namespace rewards {

// The stake, prize and jade-task flags that make the main loop call their step routines, and the
// deferred cigarette purchase the dispatcher sends at the end of a hand, and where the goods data lie.
struct RewardFlags {
  bool myPrizeAnimOn = false;
  bool jadeFinishShown = false;
  bool resultShowPending = false;
  bool readyPending = false;
  std::uint32_t resultShowTick = 0;  // monotonic ms at the end of the hand
  bool stakeSyncDone = false;
  std::int32_t stakeLimit = 0;  // below 1: not computed yet
  bool handRunningBuy = false;
  bool buySmokePending = false;
  int deferredPurchaseCount = 0;  // cigarettes of the deferred purchase

  // The goods-window button Bank shows its hover picture.
  bool bankHover = false;
  // The ready chain and the result displays' clocks (monotonic ms).
  std::uint32_t readyChainTick = 0;  // the start-button press or the chain's last step
  std::uint32_t jadeAnimTick = 0;    // the start of the jade display

  // The results of the last hand still to be shown, and the prize displays.
  PoolRoll pool;  // the pool digits of the stake panel
  PoolLabels poolLabels;
  double myPrizeAmount = 0;  // the last draw; only prizeResultPending says whether it is still to show
  bool prizeResultPending = false;
  DrawResultClock draw;
  std::string jadeCountText;  // the jade of the last result, as sent (GBK)
  bool jadeDigitsLoaded = false;  // the jade digits are up and neither the display's end nor a press dealt with them
  std::size_t jadeDigitSprites = 1;  // the jade digit sprites the last display put up
  JadeTasks jadeTasks;  // read from the jade-task file at start-up and kept; nothing shows them
  PrizeRankTables ranking;
  bool prizeRankFirst = true;  // the popup's next opening is the first since the reset
  bool prizeRankMore = false;  // the server said it holds more records

  rewards::GoodsState goods;
};

}  // namespace rewards
