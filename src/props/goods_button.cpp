/*
 * Loads the Bank control's hover picture on a mouse move; while bankHover is set, further moves
 * load nothing.
 */
#include "props/goods_button.h"

#include "app/client.h"
#include "resources/picture_loader.h"

namespace props {
namespace {

constexpr int kBankHoverPicture = 451;

}  // namespace

void Bank_MouseMove(Client& c) {
  if (c.rewards.bankHover) return;
  c.rewards.bankHover = true;
  resources::LoadResPicture(c.pictures, kBankHoverPicture, "GIF", c.mainForm().rewards.Bank);
}

}  // namespace props
