#include "rewards/ready_chain.h"

#include "client/client.h"
#include "protocol/session_messages.h"
#include "rewards/draw_display.h"
#include "rewards/jade_display.h"
#include "rewards/result_displays.h"
#include "rewards/rewards.h"
#include "table/table.h"

namespace rewards {
namespace {

constexpr std::uint32_t kChainStepMs = 2000;

}  // namespace

void CloseResultAnimations(Client& c) {
  RewardFlags& r = c.rewards().state;
  const std::uint32_t now = c.platform().clock.Ticks();
  if (r.jadeDigitsLoaded) {
    FreezeJadeDigits(c);
  } else if (r.prizeResultPending) {
    ShowDrawWithFinalDigits(c);
    r.prizeResultPending = false;
  }
  r.readyPending = true;
  r.readyChainTick = now;
}

void ResultDisplayReadyTick(Client& c) {
  RewardFlags& r = c.rewards().state;
  const std::uint32_t now = c.platform().clock.Ticks();
  if (platform::ElapsedMs(r.readyChainTick, now) < kChainStepMs) return;
  if (r.prizeResultPending) {
    CloseJadeDisplay(c);
    ShowDrawWithFinalDigits(c);
    r.prizeResultPending = false;
    r.readyChainTick = now;
    return;
  }
  if (r.resultShowPending) {
    CloseDrawDisplay(c);
    ShowPendingResult(c);
    r.readyChainTick = now;
    return;
  }
  CloseJadeDisplay(c);
  CloseDrawDisplay(c);
  r.readyPending = false;
  c.SendCommandRecord(protocol::MakeReadyRecord(c.table().state.Seats[0].SeatBit));
}

}  // namespace rewards
