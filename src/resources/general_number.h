#pragma once

#include <string>

namespace resources {

// A money amount or score as the player reads it: no thousands separator, at most 15 significant
// digits, a leading "-" when negative, "." before a fraction, exponent form ("1E+15") from 10^15 on.
std::string GeneralNumber(double value);

}  // namespace resources
