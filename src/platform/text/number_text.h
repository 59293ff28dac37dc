#pragma once

#include <optional>
#include <string_view>

// Numbers written as text, read as the original platform reads them.
namespace platform::text {

// The longest leading number of a text, white space anywhere ignored: a sign, digits,
// one decimal point and an exponent introduced by E or D; &H and &O select hexadecimal and octal. A
// text without a leading number reads 0.
double ReadLeadingNumber(std::string_view text);
// The whole text, blanks around it allowed, as a number; nothing when it is not one.
std::optional<double> WholeNumber(std::string_view text);

// A number rounded to the nearest whole one, halves to the even one, when it fits the field's range.
std::optional<int> RoundedInt16(double value);
std::optional<int> RoundedInt32(double value);

}  // namespace platform::text
