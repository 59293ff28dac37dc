/*
 * Puts the draw display and the ranking popup and button in their starting places and clears the
 * pool, draw and ranking state behind them. Positions follow the window scale. It goes through
 * Displays, so the first reset also builds the result displays if nothing has yet.
 */
#include "rewards/prize_reset.h"

#include "client/client.h"
#include "resources/picture_loader.h"
#include "rewards/prize_displays.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

constexpr int kDrawFrameSheet = 1026;
constexpr int kDrawDigitSheet = 1025;
constexpr int kRankingButtonPicture = 964;
constexpr double kRankingButtonWidth = 96;
constexpr double kRankingButtonHeight = 30;

void LayOutDrawDisplay(PrizeDisplays& d, double x, double y) {
  controls::APNG& frame = d.APNG_prize;
  // The sheet stacks three frames, so the visible height is 345 / 3 = 115. The position scales
  // while the size stays fixed.
  frame.Move(200 * x, 280 * y, 603, 345 / 3);
  frame.LoadAnimation(kDrawFrameSheet, 0, 0, 1, 3);
  frame.Pause();
  frame.Visible = false;
  frame.ZOrder(1);
  for (int i = 0; i <= d.APNG_prizenum.UBound(); ++i) {
    controls::APNG& digit = d.APNG_prizenum[i];
    digit.LoadAnimation(kDrawDigitSheet, 0, 0, 1, 10);
    // Placed from the frame, which must have been moved already. At scale 1 digit 0 lies at 200 +
    // 140 = 340 and digit 10 at 740.
    digit.Move(frame.Left + (140 + 40 * i) * x, frame.Top + 35 * y, 38, 53);
    digit.ZOrder(0);
    digit.Pause();
    digit.Visible = false;
  }
}

}  // namespace

void ResetPrizeDisplays(Client& c) {
  PrizeDisplays& d = Displays(c);
  rewards::RewardControls& form = c.rewards().controls();
  const double x = c.window.ScaleX;
  const double y = c.window.ScaleY;
  LayOutDrawDisplay(d, x, y);

  RewardFlags& r = c.rewards().state;
  // Back to a pool of 0, so the next pool received is shown at once instead of rolling from the
  // old one.
  r.pool = {};
  for (PoolLabel& label : r.poolLabels) label.visible = false;
  r.myPrizeAnimOn = false;
  r.draw = {};
  r.myPrizeAmount = 0;

  form.Pic_prizesort.Move(150 * x, 200 * y, 717 * x, 293 * y);
  form.Pic_prizesort.Visible = false;
  forms::Image& button = form.bt_prizesort;
  resources::LoadResPicture2(c.pictures, kRankingButtonPicture, "GIF", button);
  // The tournament buttons stack above it. It shrinks with the table: at its design size it lay over
  // the jade button below it and under the own hand beside it on the small table.
  button.Stretch = true;
  button.Move(3 * x, 593 * y, kRankingButtonWidth * x, kRankingButtonHeight * y);
  // Must agree with the rest picture just loaded; a tag left at 1 would keep the hover picture
  // from loading.
  button.Tag = QStringLiteral("0");
  button.Visible = true;
  button.ZOrder(0);
  r.prizeRankMore = false;
  // With the tables emptied below, the next opening has to request the list from key 0.
  r.prizeRankFirst = true;
  r.ranking = {};
}

}  // namespace rewards
