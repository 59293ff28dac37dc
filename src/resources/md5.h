#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace resources {

// One running MD5 digest (RFC 1321). Each digest owns its state, so any number can run at once.
struct Md5State {
  std::array<uint32_t, 4> words{};
  uint64_t count = 0;  // bytes taken in so far
  std::array<uint8_t, 64> block{};
};

void Md5Init(Md5State& state);
void Md5Update(Md5State& state, std::span<const uint8_t> bytes);
// Pads and closes the digest; afterwards `words` hold the result.
void Md5Final(Md5State& state);
// The closed digest as 32 lower-case hexadecimal digits.
std::string Md5StateToHex(const Md5State& state);

std::string Md5OfBytes(std::span<const uint8_t> bytes);
// `ansiText` holds the text's GBK bytes. An empty text gives "", not the digest of empty input.
std::string Md5OfString(std::string_view ansiText);
// For a caller that holds UTF-8: the text's GBK bytes, to hand to Md5OfString.
std::string StringToAnsiBytes(std::string_view utf8);

}  // namespace resources
