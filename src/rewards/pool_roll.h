#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The prize pool display: twelve digit labels that roll to a new pool, the last digit first, each
// counting 0 to 9 (five steps of more than 200 ms, five of more than 100 ms) before it is fixed.
namespace rewards {

inline constexpr std::size_t kPoolLabels = 12;

struct PoolLabel {
  std::string caption{};
  bool visible = false;
  bool operator==(const PoolLabel&) const = default;
};
// Lb_prize(0..11); element 11 is the rightmost.
using PoolLabels = std::array<PoolLabel, kPoolLabels>;

struct PoolRoll {
  double prizePool = 0;
  bool prizePoolAnimOn = false;
  std::uint8_t prizePoolDigit = 0;  // digits fixed, counted from the right
  std::uint8_t prizePoolStep = 0;   // roll step of the current digit, 0..10
  std::optional<std::uint32_t> prizePoolTick{};  // the last roll step; none: the next is due at once
};

// A new pool from the server: a changed pool over one above 0 rolls, any other is shown at once.
void ReceivePrizePool(PoolRoll& roll, PoolLabels& labels, double pool);
// One call of the main loop's tick (monotonic ms): shows the pool at once while no roll runs, else
// does at most one step of the roll.
void AnimatePrizePool(PoolRoll& roll, PoolLabels& labels, std::uint32_t now);

}  // namespace rewards
