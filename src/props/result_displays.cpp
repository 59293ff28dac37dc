/*
 * Ends the displays that follow a hand and brings up the Score window through one shared function.
 * That function clears the pending flag, so whichever step reaches it first shows the window and a
 * later one finds nothing to show.
 */
#include "props/result_displays.h"

#include "app/client.h"
#include "rewards/rewards.h"
#include "table/score_window.h"
#include "table/table.h"

namespace props {
namespace {

constexpr std::uint32_t kJadeDisplayMs = 5000;
constexpr std::uint32_t kResultDelayMs = 2000;

std::uint32_t Now(Client& c) {
  return c.platform().clock.Ticks();
}

}  // namespace

void AnimateDrawResult(Client& c) {
  c.rewards().state.myPrizeAnimOn = false;
  ShowPendingResult(c);
}

void AnimatePrizePool(Client& c) {
  c.rewards().state.prizePoolAnimOn = false;
}

void JadeFinishTick(Client& c) {
  if (platform::ElapsedMs(c.rewards().state.jadeAnimTick, Now(c)) < kJadeDisplayMs) return;
  c.rewards().state.jadeFinishShown = false;
  ShowPendingResult(c);
}

void PrizeShowTick(Client& c) {
  rewards::RewardFlags& r = c.rewards().state;
  if (!r.resultShowPending || platform::ElapsedMs(r.resultShowTick, Now(c)) <= kResultDelayMs) return;
  // The pending flag stays set here, so the ready chain's own step can still show the window.
  if (r.readyPending) return;
  ShowPendingResult(c);
}

bool ShowPendingResult(Client& c) {
  if (!c.rewards().state.resultShowPending) return false;
  c.table().Score().Get().Show();
  c.rewards().state.resultShowPending = false;
  return true;
}

}  // namespace props
