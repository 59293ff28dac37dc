/*
 * Formats an amount as plain digits for a display of fixed width.
 */
#include "rewards/digit_text.h"

#include <cmath>
#include <cstdio>

namespace rewards {

std::string DigitText(double amount, std::size_t width) {
  // Written as a negation so that NaN gives "0" too.
  if (!(amount >= 1)) return "0";
  const std::string largest(width, '9');
  if (amount >= std::pow(10.0, static_cast<double>(width))) return largest;
  char digits[32];
  // Without trunc, "%.0f" would round 1999.9 up to 2000.
  std::snprintf(digits, sizeof digits, "%.0f", std::trunc(amount));
  return digits;
}

}  // namespace rewards
