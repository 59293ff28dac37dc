#include "resources/general_number.h"

#include <cmath>
#include <cstdio>

namespace resources {

std::string GeneralNumber(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  char text[32];
  const bool exponent = std::fabs(value) >= 1e15;
  std::snprintf(text, sizeof text, exponent ? "%.14E" : "%.15G", value);
  std::string out(text);
  if (!exponent) return out;
  // The mantissa keeps only the digits that count: "1.00000000000000E+15" reads "1E+15".
  const std::size_t e = out.find('E');
  std::string mantissa = out.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + out.substr(e);
}

}  // namespace resources
