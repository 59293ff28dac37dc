/*
 * Turns a room's chipKey into a stake limit and a typed or remembered stake into valid box text.
 * The functions keep no state: each result depends on the arguments alone. SyncStake picks a
 * starting stake and passes it through NormaliseStake, so both paths obey the same bounds.
 */
#include "rewards/stake_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/number_text.h"

namespace rewards {
namespace {

constexpr std::int64_t kKeyUnit = 65536;
constexpr int kKeyClasses = 256;
constexpr std::string_view kDefaultRow = "other";

// Halves to the even neighbour, in whole numbers.
std::int64_t RoundedQuotient(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  const std::int64_t twiceRest = 2 * (value % divisor);
  const bool odd = quotient % 2 != 0;
  // Twice the rest is compared with the divisor to avoid fractions: 98304 / 65536 is 1.5 and goes
  // to 2, while 163840 / 65536 is 2.5 and stays 2.
  if (twiceRest > divisor || (twiceRest == divisor && odd)) return quotient + 1;
  if (twiceRest < -divisor || (twiceRest == -divisor && odd)) return quotient - 1;
  return quotient;
}

}  // namespace

int StakeLimitKey(std::int64_t chipKey) {
  return static_cast<int>(RoundedQuotient(chipKey, kKeyUnit) % kKeyClasses);
}

std::int32_t StakeLimit(std::int64_t chipKey, std::span<const match::RoomChip> rows) {
  const int key = StakeLimitKey(chipKey);
  // Key 0 also starts from 99, but a row that reads as 0 still replaces it.
  std::int32_t limit = key == 0 || rows.empty() ? kStakeLimitWithoutRows : 0;
  for (const match::RoomChip& row : rows) {
    if (platform::text::ReadLeadingNumber(row.key) == key) {
      limit = row.limit;
      break;
    }
  }
  // A matching row whose limit is below 1 falls back to "other" too, just like a missing row.
  if (limit < 1) {
    const auto other = std::find_if(rows.begin(), rows.end(), [](const match::RoomChip& row) { return row.key == kDefaultRow; });
    if (other != rows.end()) limit = other->limit;
  }
  // A negative limit would make the box rule flip between 1 and the limit for ever.
  return std::max(limit, 0);
}

StakeBox NormaliseStake(std::string_view text, std::int32_t limit, std::int32_t owned) {
  // A negative count would make the box rule flip between 1 and the count for ever.
  owned = std::max(owned, 0);
  limit = std::max(limit, 0);
  if (text.empty()) {
    if (owned > 0) return {};
    return {.text = "0", .offersPurchase = true};
  }
  // With limit 10 and 5 owned, 12 is cut to 10, then to 5, and the purchase is offered; with 20
  // owned it stays 10 without the offer. Only negative input becomes 1; 0 stays 0.
  double value = std::trunc(platform::text::ReadLeadingNumber(text));
  if (value < 0) value = 1;
  value = std::min(value, static_cast<double>(limit));
  const bool offersPurchase = value >= owned;
  if (offersPurchase) value = owned;
  return {.text = std::to_string(static_cast<std::int32_t>(value)), .offersPurchase = offersPurchase};
}

StakeBox SyncStake(std::int16_t defaultStake, std::int32_t owned, std::int32_t limit) {
  // A default above the owned count drops to 1, not to that count: default 10 with 4 owned gives
  // 1.
  const std::int32_t stake = owned < 1 ? 0 : (defaultStake <= owned ? defaultStake : 1);
  return NormaliseStake(std::to_string(stake), limit, owned);
}

bool CanCommitStake(double stake, std::int32_t limit, std::int32_t owned) {
  return stake > 0 && stake <= limit && stake <= owned;
}

std::int16_t DefaultStakeOf(double stored) {
  // NaN must go first, because clamp would let it through; the clamp then keeps the rounded value
  // within 16 bits.
  if (std::isnan(stored)) return 1;
  const double clamped = std::clamp(stored, 1.0, static_cast<double>(std::numeric_limits<std::int16_t>::max()));
  return static_cast<std::int16_t>(*platform::text::RoundedInt16(clamped));
}

}  // namespace rewards
