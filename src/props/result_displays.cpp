#include "props/result_displays.h"

#include "app/client.h"

namespace props {
namespace {

constexpr std::uint32_t kJadeDisplayMs = 5000;
constexpr std::uint32_t kResultDelayMs = 2000;

std::uint32_t Now(Client& c) {
  return c.platform().clock.Ticks();
}

}  // namespace

void AnimateDrawResult(Client& c) {
  c.rewards.myPrizeAnimOn = false;
  ShowPendingResult(c);
}

void AnimatePrizePool(Client& c) {
  c.rewards.prizePoolAnimOn = false;
}

void JadeFinishTick(Client& c) {
  if (platform::ElapsedMs(c.rewards.jadeAnimTick, Now(c)) < kJadeDisplayMs) return;
  c.rewards.jadeFinishShown = false;
  ShowPendingResult(c);
}

void PrizeShowTick(Client& c) {
  RewardFlags& r = c.rewards;
  if (!r.resultShowPending || platform::ElapsedMs(r.resultShowTick, Now(c)) <= kResultDelayMs) return;
  if (r.readyPending) return;
  ShowPendingResult(c);
}

bool ShowPendingResult(Client& c) {
  if (!c.rewards.resultShowPending) return false;
  c.Score().Get().Show();
  c.rewards.resultShowPending = false;
  return true;
}

}  // namespace props
