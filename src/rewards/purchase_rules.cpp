#include "rewards/purchase_rules.h"

#include <algorithm>
#include <cmath>

namespace rewards {

double AvailableMoney(double gold, double roomReserve) { return gold - roomReserve; }

double ShownAvailableMoney(double gold, double roomReserve) {
  return gold >= roomReserve ? AvailableMoney(gold, roomReserve) : gold;
}

std::int32_t PurchaseMaximum(double available, std::int32_t price) {
  // Without a price nothing can be bought; the dialog never opens then, so one keeps the bounds sane.
  if (price < 1 || !(available > price)) return 1;
  const double maximum = std::nearbyint(available / price);  // the default rounding halves to even
  return static_cast<std::int32_t>(std::clamp(maximum, 1.0, static_cast<double>(kMaxPurchase)));
}

std::int32_t BoundPurchaseCount(double value, const PurchaseBounds& bounds) {
  const std::int64_t queued = bounds.handRunning ? bounds.queued : 0;
  std::int64_t count = std::isfinite(value) ? static_cast<std::int64_t>(std::clamp(std::trunc(value), -1e15, 1e15)) : 0;
  if (queued + count <= 0) count = 1;
  // Outside a hand the maximum is left whole, and it is at least 1.
  if (queued + count > bounds.maximum) count = std::max<std::int64_t>(bounds.maximum - queued, 0);
  return static_cast<std::int32_t>(count);
}

std::int32_t PurchaseCountPlusHundred(double value, const PurchaseBounds& bounds) {
  const double next = std::isfinite(value) ? std::trunc(value + 100) : 0;
  return BoundPurchaseCount(next - std::fmod(next, 100), bounds);
}

}  // namespace rewards
