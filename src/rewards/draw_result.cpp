/*
 * Steps the draw display through its phases from a table: the caller's clock holds the current
 * phase and the time it began, and one call moves it on by at most one row.
 */
#include "rewards/draw_result.h"

namespace rewards {
namespace {

constexpr std::uint8_t kSpinning = 0;
constexpr std::uint8_t kSpinningAWhile = 1;
constexpr std::uint8_t kSpinningFast = 5;
constexpr std::uint8_t kHeld = 10;
constexpr std::uint8_t kFixed = 11;

struct Phase {
  std::uint8_t phase;
  std::uint32_t waitMs;  // strictly more than this since the last change; 0: at once
  DrawAction action;
  std::uint8_t next;
};
constexpr Phase kPhases[] = {
    {kSpinning, 0, DrawAction::StartSpinning, kSpinningAWhile},
    {kSpinningAWhile, 1000, DrawAction::SpinFaster, kSpinningFast},
    {kSpinningFast, 2000, DrawAction::Hold, kHeld},
    {kHeld, 0, DrawAction::FixDigits, kFixed},
    {kFixed, 5000, DrawAction::Close, kSpinning},
};

}  // namespace

double DrawAmountShown(double drawn) { return drawn < kLeastDrawShown ? 0 : drawn; }

DrawAction StepDrawResult(DrawResultClock& clock, std::uint32_t now) {
  for (const Phase& phase : kPhases) {
    if (phase.phase != clock.myPrizePhase) continue;
    // Unsigned subtraction stays right when the ticks wrap: from 4294967000 to 704 is 1000 ms,
    // which does not yet end a 1000 ms wait.
    if (phase.waitMs > 0 && now - clock.myPrizeTick <= phase.waitMs) return DrawAction::None;
    clock.myPrizePhase = phase.next;
    // The next wait counts from this call, so a late tick does not shorten the following phase.
    clock.myPrizeTick = now;
    return phase.action;
  }
  return DrawAction::None;
}

}  // namespace rewards
