#include "rewards/reward_events.h"

#include "client/client.h"
#include "rewards/goods_and_gold.h"
#include "rewards/goods_window.h"
#include "rewards/purchase_dialog.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace rewards {

void WireRewardControls(Client& c) {
  WireStakePanel(c);
  WirePurchaseDialog(c);
  c.rewards().controls().TimerGoodsPictures.OnTimer = [&c] { TimerGoodsPictures_Timer(c); };
  c.table().play().Imgwealth.MouseMove = [&c](int, int, double, double) { WealthTip_MouseMove(c); };
  c.table().play().lbwealth.MouseMove = [&c](int, int, double, double) { WealthTip_MouseMove(c); };
}

}  // namespace rewards
