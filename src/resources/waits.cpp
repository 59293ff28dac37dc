#include "resources/waits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace resources {
namespace {

constexpr double kMaxMs = std::numeric_limits<std::int32_t>::max();

}  // namespace

void SleepSeconds(platform::Clock& clock, float s) {
  // The product is taken in single precision; nearbyint rounds ties to even. A negative s would
  // become an endless sleep as an unsigned count of milliseconds, so it sleeps 0 ms.
  const float ms = std::nearbyint(s * 1000.0f);
  clock.Sleep(static_cast<std::uint32_t>(ms > 0 ? std::min<double>(ms, kMaxMs) : 0));
}

void WaitSeconds(platform::Clock& clock, float s) {
  const std::uint32_t start = clock.Ticks();
  // Runs while at most s seconds have passed; a NaN s ends it at once like a negative one.
  for (std::uint32_t elapsedMs = 0; static_cast<float>(elapsedMs / 1000.0) <= s;
       elapsedMs = platform::ElapsedMs(start, clock.Ticks())) {
    // Up to the first whole millisecond past s; should rounding fall short, the loop waits again.
    const double remaining = std::floor(static_cast<double>(s) * 1000.0) + 1.0 - elapsedMs;
    clock.Wait(static_cast<std::uint32_t>(std::clamp(remaining, 1.0, kMaxMs)));
  }
}

}  // namespace resources
