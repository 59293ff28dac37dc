#include "rewards/result_displays.h"

#include "client/client.h"
#include "rewards/draw_display.h"
#include "rewards/jade_display.h"
#include "rewards/prize_displays.h"
#include "rewards/rewards.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "ui/window_placement.h"

namespace rewards {
namespace {

constexpr std::uint32_t kJadeDisplayMs = 5000;
constexpr std::uint32_t kResultDelayMs = 2000;

std::uint32_t Now(Client& c) {
  return c.platform().clock.Ticks();
}

}  // namespace

void JadeFinishTick(Client& c) {
  RewardFlags& r = c.rewards().state;
  if (platform::ElapsedMs(r.jadeAnimTick, Now(c)) < kJadeDisplayMs) return;
  CloseJadeDisplay(c);
  if (r.prizeResultPending) {
    StartDrawDisplay(c);
  } else if (ShowPendingResult(c)) {
    r.prizeResultPending = false;
  }
}

void PrizeShowTick(Client& c) {
  RewardFlags& r = c.rewards().state;
  if (!r.resultShowPending || platform::ElapsedMs(r.resultShowTick, Now(c)) <= kResultDelayMs) return;
  if (!Displays(c).APNG_prize.Visible && r.prizeResultPending && !r.jadeDigitsLoaded) {
    StartDrawDisplay(c);
    CloseJadeDisplay(c);
    return;
  }
  if (r.jadeDigitsLoaded || r.prizeResultPending || r.readyPending) return;
  CloseDrawDisplay(c);
  ShowPendingResult(c);
}

bool ShowPendingResult(Client& c) {
  RewardFlags& r = c.rewards().state;
  if (!r.resultShowPending) return false;
  c.table().Score().Get().Show();
  r.resultShowPending = false;
  return true;
}

void ShowResultOverTable(Client& c) {
  table::ScoreForm& score = c.table().Score().Get();
  ui::CentreOverTableSurface(c.tableWindow(), c.tableSurface(), score);
  score.Show();
}

}  // namespace rewards
