/*
 * Reads numbers from text and rounds them into integer ranges. ParsePrefix does the parsing for
 * both readers and reports how many characters it used: ReadLeadingNumber strips white space
 * beforehand and ignores that count, while WholeNumber demands that it cover the trimmed text.
 * RoundedInt16 and RoundedInt32 share Rounded and differ only in their limits.
 */
#include "platform/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform::text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the leading digits of `text` in `base`, and how many characters they take.
double RadixNumber(std::string_view text, int base, std::size_t& used) {
  double value = 0;
  used = 0;
  for (const char c : text) {
    int digit = -1;
    if (IsDigit(c)) digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // Stops at a digit too large for the base as well, so octal "&O78" reads 7 and uses one digit.
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
    ++used;
  }
  return value;
}

// The longest prefix of `text` that is a number; `used` says how many characters it takes.
double ParsePrefix(std::string_view text, std::size_t& used) {
  used = 0;
  if (text.size() >= 2 && text[0] == '&') {
    const char kind = text[1];
    const int base = kind == 'H' || kind == 'h' ? 16 : kind == 'O' || kind == 'o' ? 8 : 0;
    if (base == 0) return 0;
    const double value = RadixNumber(text.substr(2), base, used);
    // The two characters of the prefix count only when a digit follows: "&HFF" uses 4, while a
    // bare "&H" uses 0 and so is no number.
    if (used > 0) used += 2;
    return value;
  }
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  }
  // Digits on either side of the point are counted together, so ".5" and "5." pass, while "-" and
  // "." alone do not.
  if (digits == 0) return 0;
  std::string number(text.substr(0, at));
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    std::size_t exponentEnd = at + 1;
    if (exponentEnd < text.size() && (text[exponentEnd] == '+' || text[exponentEnd] == '-')) ++exponentEnd;
    const std::size_t exponentDigits = exponentEnd;
    while (exponentEnd < text.size() && IsDigit(text[exponentEnd])) ++exponentEnd;
    // An exponent letter without digits is not part of the number: "1e" reads 1 and uses one
    // character, so WholeNumber refuses it.
    if (exponentEnd > exponentDigits) {
      // from_chars knows no D exponent, so the letter is always written as e: "1D3" becomes "1e3",
      // which is 1000.
      number += 'e';
      number += text.substr(at + 1, exponentEnd - at - 1);
      at = exponentEnd;
    }
  }
  used = at;
  // from_chars takes no leading "+" and, unlike strtod, no locale.
  const std::size_t start = number[0] == '+' ? 1 : 0;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data() + start, number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (number.find("e-") != std::string::npos) return 0;  // too small: it rounds to 0 anyway
    return number[start] == '-' ? -HUGE_VAL : HUGE_VAL;
  }
  return value;
}

std::optional<int> Rounded(double value, double low, double high) {
  const double rounded = std::nearbyint(value);  // the default rounding takes halves to the even one
  // The range applies after rounding: for 16 bits 32767.4 fits, but 32767.5 rounds to 32768 and is
  // refused. NaN needs the finite check, as it would pass both comparisons.
  if (!std::isfinite(rounded) || rounded < low || rounded > high) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace

double ReadLeadingNumber(std::string_view text) {
  std::string packed;
  for (const char c : text) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    if (c != ' ' && (c < '\t' || c > '\r')) packed += c;
  }
  std::size_t used = 0;
  return ParsePrefix(packed, used);
}

std::optional<double> WholeNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // Only the outer spaces go; in "1 2" the inner one ends the number after one of three
  // characters, and the result is nothing.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::size_t used = 0;
  const double value = ParsePrefix(text, used);
  if (used == 0 || used != text.size()) return std::nullopt;
  return value;
}

std::optional<int> RoundedInt16(double value) {
  return Rounded(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
}

std::optional<int> RoundedInt32(double value) {
  return Rounded(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace platform::text
