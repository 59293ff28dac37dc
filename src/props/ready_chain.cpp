/*
 * Paces the way to the next hand: a flag and a tick stamp in the reward state start the wait, and
 * each step reads them until the ready command is queued and the flag drops.
 */
#include "props/ready_chain.h"

#include "app/client.h"
#include "app/senders.h"
#include "props/result_displays.h"
#include "protocol/session_messages.h"
#include "rewards/rewards.h"
#include "table/table.h"

namespace props {
namespace {

constexpr std::uint32_t kChainStepMs = 2000;

}  // namespace

void CloseResultAnimations(Client& c) {
  c.rewards().state.readyPending = true;
  c.rewards().state.readyChainTick = c.platform().clock.Ticks();
}

void ResultDisplayReadyTick(Client& c) {
  rewards::RewardFlags& r = c.rewards().state;
  const std::uint32_t now = c.platform().clock.Ticks();
  if (platform::ElapsedMs(r.readyChainTick, now) < kChainStepMs) return;
  // A shown window restarts the wait, so the command follows at least 2000 ms after it; with
  // nothing pending, this same step sends it.
  if (ShowPendingResult(c)) {
    r.readyChainTick = now;
    return;
  }
  r.readyPending = false;
  app::SendCommandRecord(c, protocol::MakeReadyRecord(c.table().state.Seats[0].SeatBit));
}

}  // namespace props
