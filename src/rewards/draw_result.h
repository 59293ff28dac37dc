#pragma once

#include <cstddef>
#include <cstdint>

// The phases of the draw-result display: digits spinning, spinning faster, held, fixed on the amount
// drawn, then closed five seconds later.
namespace rewards {

inline constexpr std::size_t kDrawDigits = 11;
// Draws below this amount are not shown.
inline constexpr double kLeastDrawShown = 1000;

enum class DrawAction {
  None,            // the phase's time has not come
  StartSpinning,   // show the frame and spin the digits at 100 ms per frame
  SpinFaster,      // 50 ms per frame
  Hold,            // keep spinning a while longer
  FixDigits,       // pause each digit on the amount's digit
  Close,           // hide everything; the settlement window follows when it waits
};

struct DrawResultClock {
  std::uint8_t myPrizePhase = 0;  // 0, 1, 5, 10 or 11
  std::uint32_t myPrizeTick = 0;  // monotonic ms of the last phase change
};

// The amount a draw result shows: 0 below the least shown.
double DrawAmountShown(double drawn);
// One call of the main loop's tick while the display runs: the action due now, the clock moved on.
// After Close the clock stands at the first phase again.
DrawAction StepDrawResult(DrawResultClock& clock, std::uint32_t now);

}  // namespace rewards
