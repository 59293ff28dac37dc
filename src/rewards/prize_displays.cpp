#include "rewards/prize_displays.h"

#include <QFont>

#include "app/client.h"
#include "platform/forms/color.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

constexpr int kPoolDigitWidth = 150;  // twips of the stake panel
constexpr int kPoolDigitHeight = 285;
constexpr int kPoolDigitPoints = 12;

void DesignPoolDigit(forms::Label& digit) {
  digit.Width = kPoolDigitWidth;
  digit.Height = kPoolDigitHeight;
  digit.FontSize = kPoolDigitPoints;
  QFont font = digit.label()->font();
  font.setBold(true);
  digit.label()->setFont(font);
  digit.ForeColor = forms::RGB(0, 255, 0);
  digit.Visible = false;
}

}  // namespace

PrizeDisplays::PrizeDisplays(forms::Container& tableSurface, forms::Container& stakePanel)
    : Lb_prize{stakePanel, 0, 11},
      APNG_prize{tableSurface},
      APNG_prizenum{tableSurface, 0, 10},
      APNG_Jadefinish{tableSurface},
      APNG_JadeKuang{tableSurface},
      APNG_JadeNum{tableSurface, 0, kJadeDigitSprites - 1},
      Pic_Jadetask{tableSurface},
      laJadetaskname{Pic_Jadetask},
      LbJadedesk{Pic_Jadetask},
      LbJadeprize{Pic_Jadetask} {
  for (int i = 0; i <= Lb_prize.UBound(); ++i) DesignPoolDigit(Lb_prize[i]);
  APNG_prize.Visible = false;
  for (int i = 0; i <= APNG_prizenum.UBound(); ++i) APNG_prizenum[i].Visible = false;
  APNG_Jadefinish.Visible = false;
  APNG_JadeKuang.Visible = false;
  for (int i = 0; i <= APNG_JadeNum.UBound(); ++i) APNG_JadeNum[i].Visible = false;
  Pic_Jadetask.Visible = false;
}

PrizeDisplays& Displays(Client& c) {
  std::unique_ptr<PrizeDisplays>& displays = c.rewards().displays;
  if (!displays) displays = std::make_unique<PrizeDisplays>(c.mainForm().Pic1, c.mainForm().rewards.Pic_prize);
  return *displays;
}

}  // namespace rewards
