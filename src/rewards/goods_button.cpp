/*
 * Swaps the Bank image to its hover picture on the first mouse move and sets bankHover, so further
 * moves do not load it again.
 */
#include "rewards/goods_button.h"

#include "client/client.h"
#include "resources/picture_loader.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

constexpr int kBankHoverPicture = 451;

}  // namespace

void Bank_MouseMove(Client& c) {
  if (c.rewards().state.bankHover) return;
  c.rewards().state.bankHover = true;
  resources::LoadResPicture(c.pictures, kBankHoverPicture, "GIF", c.rewards().controls().Bank);
}

}  // namespace rewards
