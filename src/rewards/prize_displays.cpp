/*
 * Builds the result displays on the table surface and hides them, so that nothing shows until
 * other code asks for it. Displays creates the one set a Client's rewards hold on the first call
 * and hands out that same set afterwards.
 */
#include "rewards/prize_displays.h"

#include <QFont>

#include "client/client.h"
#include "platform/forms/color.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

}  // namespace

PrizeDisplays::PrizeDisplays(forms::Container& tableSurface)
    : APNG_prize{tableSurface},
      APNG_prizenum{tableSurface, 0, 10},
      APNG_Jadefinish{tableSurface},
      APNG_JadeKuang{tableSurface},
      APNG_JadeNum{tableSurface, 0, kJadeDigitSprites - 1},
      Pic_Jadetask{tableSurface},
      laJadetaskname{Pic_Jadetask},
      LbJadedesk{Pic_Jadetask},
      LbJadeprize{Pic_Jadetask} {
  APNG_prize.Visible = false;
  // UBound is the last valid index, not the count, hence the inclusive loop over elements 0 to 10.
  for (int i = 0; i <= APNG_prizenum.UBound(); ++i) APNG_prizenum[i].Visible = false;
  APNG_Jadefinish.Visible = false;
  APNG_JadeKuang.Visible = false;
  for (int i = 0; i <= APNG_JadeNum.UBound(); ++i) APNG_JadeNum[i].Visible = false;
  Pic_Jadetask.Visible = false;
}

PrizeDisplays& Displays(Client& c) {
  std::unique_ptr<PrizeDisplays>& displays = c.rewards().displays;
  if (!displays) displays = std::make_unique<PrizeDisplays>(c.rewards().surface());
  return *displays;
}

}  // namespace rewards
