#pragma once

#include <cstddef>
#include <string>

namespace rewards {

// An amount as the digits a display of `width` digits shows: its whole part, 0 for less than 0 or
// no number, and the display's largest value (all nines) for an amount too long for it, so no
// display ever meets an exponent, a sign or a decimal point.
std::string DigitText(double amount, std::size_t width);

}  // namespace rewards
