/*
 * Rolls the digits of the prize pool by writing captions into a PoolLabels array, with all
 * progress kept in the caller's PoolRoll. ReceivePrizePool either arms a roll or has
 * AnimatePrizePool draw the pool at once. While a roll is armed, repeated AnimatePrizePool calls
 * advance it from the rightmost digit leftwards; without them no label changes.
 */
#include "rewards/pool_roll.h"

#include "rewards/digit_text.h"

namespace rewards {
namespace {

constexpr std::uint8_t kRollSteps = 10;
constexpr std::uint8_t kSlowSteps = 5;
constexpr std::uint32_t kSlowStepMs = 200;
constexpr std::uint32_t kFastStepMs = 100;
// While the last digit rolls, the labels left of the two rightmost are cleared on every call.
constexpr std::size_t kLabelsClearedWhileLastDigitRolls = 10;

void Show(PoolLabel& label, std::string caption) {
  label.caption = std::move(caption);
  label.visible = true;
}

void Clear(PoolLabels& labels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) labels[i] = {};
}

bool StepDue(const PoolRoll& roll, std::uint32_t now) {
  if (!roll.prizePoolTick) return true;
  const std::uint32_t wait = roll.prizePoolStep < kSlowSteps ? kSlowStepMs : kFastStepMs;
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero.
  return now - *roll.prizePoolTick > wait;
}

}  // namespace

void ReceivePrizePool(PoolRoll& roll, PoolLabels& labels, double pool) {
  // 500 followed by 620 rolls, 0 followed by 620 does not; receiving 620 again during its roll
  // ends the roll.
  if (roll.prizePool > 0 && roll.prizePool != pool) {
    roll = {.prizePool = pool, .prizePoolAnimOn = true};
    return;
  }
  roll.prizePoolAnimOn = false;
  roll.prizePool = pool;
  AnimatePrizePool(roll, labels, 0);
}

void AnimatePrizePool(PoolRoll& roll, PoolLabels& labels, std::uint32_t now) {
  const std::string text = DigitText(roll.prizePool, kPoolLabels);
  const std::size_t n = text.size();
  const std::size_t u = kPoolLabels - 1;
  if (!roll.prizePoolAnimOn) {
    Clear(labels, kPoolLabels);
    // Right-aligned: "620" puts 0 in label 11, 2 in label 10 and 6 in label 9.
    for (std::size_t j = 0; j < n; ++j) Show(labels[u - j], std::string(1, text[n - 1 - j]));
    return;
  }
  const std::size_t d = roll.prizePoolDigit;
  if (d == 0) Clear(labels, kLabelsClearedWhileLastDigitRolls);
  if (d >= n) {
    roll.prizePoolAnimOn = false;
    return;
  }
  if (roll.prizePoolStep >= kRollSteps) {
    Show(labels[u - d], std::string(1, text[n - 1 - d]));
    // The tick is kept, so the next digit's 0 still waits more than 200 ms after this digit's 9.
    ++roll.prizePoolDigit;
    roll.prizePoolStep = 0;
    return;
  }
  if (!StepDue(roll, now)) return;
  for (std::size_t i = d; i < n; ++i) Show(labels[u - i], std::to_string(roll.prizePoolStep));
  ++roll.prizePoolStep;
  roll.prizePoolTick = now;
}

}  // namespace rewards
