/*
 * Makes and recognises temporary names from the same prefix, digit set and length. Changing any of
 * these constants means that files left under the former pattern are no longer recognised.
 */
#include "platform/store_temporary_name.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kPrefix = ".tolvek-store-";
constexpr std::string_view kDigits = "0123456789abcdef";
constexpr std::size_t kRandomDigits = 16;  // 64 random bits

}  // namespace

std::string NewStoreTemporaryName() {
  std::uint64_t random = QRandomGenerator::global()->generate64();
  std::string name(kPrefix);
  // Takes four bits a pass from the low end, so the lowest digit comes first: a value ending in
  // 0x2f starts with "f2".
  for (std::size_t digit = 0; digit < kRandomDigits; ++digit, random >>= 4) name += kDigits[random & 0xF];
  return name;
}

bool IsStoreTemporaryName(std::string_view name) {
  if (name.size() != kPrefix.size() + kRandomDigits || !name.starts_with(kPrefix)) return false;
  return std::ranges::all_of(name.substr(kPrefix.size()),
                             [](char c) { return kDigits.find(c) != std::string_view::npos; });
}

}  // namespace platform
