#include "rewards/reward_events.h"

#include "app/client.h"
#include "rewards/goods_and_gold.h"
#include "rewards/goods_window.h"
#include "rewards/purchase_dialog.h"
#include "rewards/stake_panel.h"

namespace rewards {

void WireRewardControls(Client& c, mainwindow::MainForm& form) {
  WireStakePanel(c, form);
  WirePurchaseDialog(c, form);
  form.rewards.TimerGoodsPictures.OnTimer = [&c] { TimerGoodsPictures_Timer(c); };
  form.play.Imgwealth.MouseMove = [&c](int, int, double, double) { WealthTip_MouseMove(c); };
  form.play.lbwealth.MouseMove = [&c](int, int, double, double) { WealthTip_MouseMove(c); };
}

}  // namespace rewards
