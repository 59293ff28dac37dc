#pragma once

// The fuzz targets that drive a session on the fake platform of the tests. Each defines
// RunOnFakePlatform; fake_platform_fuzz_main.cpp holds the entry points libFuzzer calls.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

// The fuzzer's bytes, taken from the front; past the end every byte reads as 0.
struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t Byte() { return size > 0 ? (--size, *data++) : 0; }
  std::vector<std::uint8_t> Bytes(std::size_t n) {
    if (n > size) n = size;
    std::vector<std::uint8_t> out(data, data + n);
    data += n;
    size -= n;
    return out;
  }
};

// Runs one input on a fresh fake platform.
void RunOnFakePlatform(Reader in);

}  // namespace fuzz
