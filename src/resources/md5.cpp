/*
 * Computes MD5 digests piece by piece or in one call. Md5Init, then Md5Update as often as needed,
 * then Md5Final and Md5StateToHex is the required order, and Md5OfBytes runs it for a single
 * buffer. Between calls the state holds the chained words and the total byte count, and count % 64
 * tells how many bytes wait in block for a full 64. Md5Final sends its padding through Md5Update
 * too, so there is one path into the transform.
 */
#include "resources/md5.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/text/gbk_codec.h"

namespace resources {
namespace {

// Builds the word by shifts, so the result doesn't depend on the host's byte order: bytes 01 02 03
// 04 give 0x04030201.
constexpr uint32_t LoadLE(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// A bitwise choice: where a bit of x is 1 the result takes y's bit, elsewhere z's.
constexpr uint32_t F(uint32_t x, uint32_t y, uint32_t z) {
  return z ^ (x & (y ^ z));
}
// The same choice with z as the selector: x's bit where z is 1, otherwise y's.
constexpr uint32_t G(uint32_t x, uint32_t y, uint32_t z) {
  return y ^ (z & (x ^ y));
}
constexpr uint32_t H(uint32_t x, uint32_t y, uint32_t z) {
  return x ^ y ^ z;
}
constexpr uint32_t I(uint32_t x, uint32_t y, uint32_t z) {
  return y ^ (x | ~z);
}

// Changes only a. The callers rotate the order of the arguments instead of moving values between
// variables. Sums wrap modulo 2^32, as the algorithm requires.
template <uint32_t (*Fn)(uint32_t, uint32_t, uint32_t), int S>
inline void Step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t m, uint32_t t) {
  a = b + std::rotl(a + Fn(b, c, d) + m + t, S);
}

// The rounds are written out so the compiler keeps all sixteen message words in registers.
void Md5Transform(std::array<uint32_t, 4>& words, const uint8_t* block) {
  uint32_t m[16];
  for (int i = 0; i < 16; ++i) m[i] = LoadLE(block + 4 * i);
  uint32_t a = words[0], b = words[1], c = words[2], d = words[3];

  // Round one takes the message words in order.
  Step<F, 7>(a, b, c, d, m[0], 0xd76aa478);
  Step<F, 12>(d, a, b, c, m[1], 0xe8c7b756);
  Step<F, 17>(c, d, a, b, m[2], 0x242070db);
  Step<F, 22>(b, c, d, a, m[3], 0xc1bdceee);
  Step<F, 7>(a, b, c, d, m[4], 0xf57c0faf);
  Step<F, 12>(d, a, b, c, m[5], 0x4787c62a);
  Step<F, 17>(c, d, a, b, m[6], 0xa8304613);
  Step<F, 22>(b, c, d, a, m[7], 0xfd469501);
  Step<F, 7>(a, b, c, d, m[8], 0x698098d8);
  Step<F, 12>(d, a, b, c, m[9], 0x8b44f7af);
  Step<F, 17>(c, d, a, b, m[10], 0xffff5bb1);
  Step<F, 22>(b, c, d, a, m[11], 0x895cd7be);
  Step<F, 7>(a, b, c, d, m[12], 0x6b901122);
  Step<F, 12>(d, a, b, c, m[13], 0xfd987193);
  Step<F, 17>(c, d, a, b, m[14], 0xa679438e);
  Step<F, 22>(b, c, d, a, m[15], 0x49b40821);

  // Round two takes word (5i + 1) mod 16 at step i: 1, 6, 11, 0 and so on.
  Step<G, 5>(a, b, c, d, m[1], 0xf61e2562);
  Step<G, 9>(d, a, b, c, m[6], 0xc040b340);
  Step<G, 14>(c, d, a, b, m[11], 0x265e5a51);
  Step<G, 20>(b, c, d, a, m[0], 0xe9b6c7aa);
  Step<G, 5>(a, b, c, d, m[5], 0xd62f105d);
  Step<G, 9>(d, a, b, c, m[10], 0x02441453);
  Step<G, 14>(c, d, a, b, m[15], 0xd8a1e681);
  Step<G, 20>(b, c, d, a, m[4], 0xe7d3fbc8);
  Step<G, 5>(a, b, c, d, m[9], 0x21e1cde6);
  Step<G, 9>(d, a, b, c, m[14], 0xc33707d6);
  Step<G, 14>(c, d, a, b, m[3], 0xf4d50d87);
  Step<G, 20>(b, c, d, a, m[8], 0x455a14ed);
  Step<G, 5>(a, b, c, d, m[13], 0xa9e3e905);
  Step<G, 9>(d, a, b, c, m[2], 0xfcefa3f8);
  Step<G, 14>(c, d, a, b, m[7], 0x676f02d9);
  Step<G, 20>(b, c, d, a, m[12], 0x8d2a4c8a);

  // Round three takes word (3i + 5) mod 16: 5, 8, 11, 14 and so on.
  Step<H, 4>(a, b, c, d, m[5], 0xfffa3942);
  Step<H, 11>(d, a, b, c, m[8], 0x8771f681);
  Step<H, 16>(c, d, a, b, m[11], 0x6d9d6122);
  Step<H, 23>(b, c, d, a, m[14], 0xfde5380c);
  Step<H, 4>(a, b, c, d, m[1], 0xa4beea44);
  Step<H, 11>(d, a, b, c, m[4], 0x4bdecfa9);
  Step<H, 16>(c, d, a, b, m[7], 0xf6bb4b60);
  Step<H, 23>(b, c, d, a, m[10], 0xbebfbc70);
  Step<H, 4>(a, b, c, d, m[13], 0x289b7ec6);
  Step<H, 11>(d, a, b, c, m[0], 0xeaa127fa);
  Step<H, 16>(c, d, a, b, m[3], 0xd4ef3085);
  Step<H, 23>(b, c, d, a, m[6], 0x04881d05);
  Step<H, 4>(a, b, c, d, m[9], 0xd9d4d039);
  Step<H, 11>(d, a, b, c, m[12], 0xe6db99e5);
  Step<H, 16>(c, d, a, b, m[15], 0x1fa27cf8);
  Step<H, 23>(b, c, d, a, m[2], 0xc4ac5665);

  // Round four takes word 7i mod 16: 0, 7, 14, 5 and so on.
  Step<I, 6>(a, b, c, d, m[0], 0xf4292244);
  Step<I, 10>(d, a, b, c, m[7], 0x432aff97);
  Step<I, 15>(c, d, a, b, m[14], 0xab9423a7);
  Step<I, 21>(b, c, d, a, m[5], 0xfc93a039);
  Step<I, 6>(a, b, c, d, m[12], 0x655b59c3);
  Step<I, 10>(d, a, b, c, m[3], 0x8f0ccc92);
  Step<I, 15>(c, d, a, b, m[10], 0xffeff47d);
  Step<I, 21>(b, c, d, a, m[1], 0x85845dd1);
  Step<I, 6>(a, b, c, d, m[8], 0x6fa87e4f);
  Step<I, 10>(d, a, b, c, m[15], 0xfe2ce6e0);
  Step<I, 15>(c, d, a, b, m[6], 0xa3014314);
  Step<I, 21>(b, c, d, a, m[13], 0x4e0811a1);
  Step<I, 6>(a, b, c, d, m[4], 0xf7537e82);
  Step<I, 10>(d, a, b, c, m[11], 0xbd3af235);
  Step<I, 15>(c, d, a, b, m[2], 0x2ad7d2bb);
  Step<I, 21>(b, c, d, a, m[9], 0xeb86d391);

  // Adding to the words from before this block chains the blocks together, which is why the rounds
  // work on copies.
  words[0] += a;
  words[1] += b;
  words[2] += c;
  words[3] += d;
}

// A word as its four bytes, lowest first, two hexadecimal digits each.
void LongToHexLE(uint32_t word, std::string& out) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int i = 0; i < 4; ++i, word >>= 8) {
    // The high digit of each byte goes first although the bytes run lowest first: 0x67452301 gives
    // "01234567".
    out += kDigits[(word >> 4) & 0xF];
    out += kDigits[word & 0xF];
  }
}

}  // namespace

void Md5Init(Md5State& state) {
  state.words = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  state.count = 0;
}

void Md5Update(Md5State& state, std::span<const uint8_t> bytes) {
  // An empty span may carry a null pointer, which memcpy must not receive even for zero bytes.
  if (bytes.empty()) return;
  // Has to be read before count grows, since it is the fill of block left by earlier calls.
  size_t used = state.count % 64;
  state.count += bytes.size();
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  if (used > 0) {
    const size_t take = std::min(left, 64 - used);
    std::memcpy(state.block.data() + used, p, take);
    p += take;
    left -= take;
    // The block is still not full, so its bytes wait for the next call. With 60 waiting and 10 new
    // bytes, 4 complete the block and the other 6 start the next one.
    if (used + take < 64) return;
    Md5Transform(state.words, state.block.data());
  }
  // Whole blocks are digested straight from the input, without a copy through block.
  for (; left >= 64; p += 64, left -= 64) Md5Transform(state.words, p);
  if (left > 0) std::memcpy(state.block.data(), p, left);
}

void Md5Final(Md5State& state) {
  // Taken before the padding is fed in, because Md5Update adds the padding to count as well.
  const uint64_t bits = state.count * 8;
  const size_t used = state.count % 64;
  // Pads to 56 bytes modulo 64, leaving 8 for the length, and by at least one byte for the 0x80
  // mark. With 55 used it is 1; with 56 used it is 64, which makes the largest tail of 72 bytes.
  const size_t padding = (used < 56 ? 56 : 120) - used;
  uint8_t tail[72] = {0x80};
  for (int i = 0; i < 8; ++i) tail[padding + i] = static_cast<uint8_t>(bits >> (8 * i));
  // This ends exactly on a block boundary, so the last block is transformed here.
  Md5Update(state, std::span(tail, padding + 8));
}

std::string Md5StateToHex(const Md5State& state) {
  std::string hex;
  hex.reserve(32);
  for (uint32_t word : state.words) LongToHexLE(word, hex);
  return hex;
}

std::string Md5OfBytes(std::span<const uint8_t> bytes) {
  Md5State state;
  Md5Init(state);
  Md5Update(state, bytes);
  Md5Final(state);
  return Md5StateToHex(state);
}

std::string Md5OfString(std::string_view ansiText) {
  if (ansiText.empty()) return "";
  return Md5OfBytes(std::span(reinterpret_cast<const uint8_t*>(ansiText.data()), ansiText.size()));
}

std::string StringToAnsiBytes(std::string_view utf8) {
  return platform::text::EncodeGbk(utf8);
}

}  // namespace resources
