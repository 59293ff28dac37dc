#pragma once

#include <cstddef>
#include <string>

namespace rewards {

// An amount as the digits a display of `width` digits shows: its whole part, 0 for less than 0 or
// no number, and the display's largest value (all nines) for an amount too long for it, so no
// display ever meets an exponent, a sign or a decimal point.
std::string DigitText(double amount, std::size_t width);
// The frame of a digit sprite sheet showing a character: its digit, 0 for any other character.
inline int DigitFrame(char character) { return character >= '0' && character <= '9' ? character - '0' : 0; }

}  // namespace rewards
