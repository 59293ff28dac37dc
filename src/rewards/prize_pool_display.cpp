/*
 * Connects the pool roll to the client: each function runs the overload of the same name on the
 * stored roll and labels, then copies the labels to the form. The form is never read back, so the
 * state's labels are what counts.
 */
#include "rewards/prize_pool_display.h"

#include <QString>

#include "client/client.h"
#include "rewards/pool_roll.h"
#include "rewards/prize_displays.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

void ShowPoolLabels(Client& c) {
  const PoolLabels& shown = c.rewards().state.poolLabels;
  forms::ControlArray<forms::Label>& labels = c.rewards().controls().Lb_prize;
  // Element i goes to control i, so Lb_prize needs a control for each of the twelve labels.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    forms::Label& label = labels[static_cast<int>(i)];
    label.Caption = QString::fromStdString(shown[i].caption);
    label.Visible = shown[i].visible;
  }
}

}  // namespace

void ReceivePrizePool(Client& c, double pool) {
  RewardFlags& r = c.rewards().state;
  ReceivePrizePool(r.pool, r.poolLabels, pool);
  ShowPoolLabels(c);
}

void AnimatePrizePool(Client& c) {
  RewardFlags& r = c.rewards().state;
  AnimatePrizePool(r.pool, r.poolLabels, c.platform().clock.Ticks());
  ShowPoolLabels(c);
}

}  // namespace rewards
