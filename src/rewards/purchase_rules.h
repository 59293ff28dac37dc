#pragma once

#include <cstdint>

// The cigarette purchase: what the player may spend and how many may be ordered.
namespace rewards {

inline constexpr std::int32_t kMaxPurchase = 1000;

// Gold less the reserve the room keeps back; may be negative.
double AvailableMoney(double gold, double roomReserve);
// What the dialog shows: the available money, or the gold itself when it is below the reserve.
double ShownAvailableMoney(double gold, double roomReserve);
// The most cigarettes one order may hold: available / price rounded (halves to even), 1..1000.
std::int32_t PurchaseMaximum(double available, std::int32_t price);

// The count of the dialog brought within its bounds: at least 1 and at most the maximum, and during
// a hand at most what the maximum leaves beside the orders already queued (then it may be 0).
struct PurchaseBounds {
  std::int32_t maximum = 1;
  bool handRunning = false;
  std::int32_t queued = 0;  // cigarettes already ordered during the hand
};
std::int32_t BoundPurchaseCount(double value, const PurchaseBounds& bounds);
// The count after "+100": up to the next whole hundred, then bounded.
std::int32_t PurchaseCountPlusHundred(double value, const PurchaseBounds& bounds);

}  // namespace rewards
