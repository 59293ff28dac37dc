#pragma once

// The fuzz targets that drive a session or a client on the fake platform of the tests, in an
// offscreen application (fuzz_application.cpp). The session targets define RunOnFakePlatform, which
// fake_platform_fuzz_main.cpp calls for each input.
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Runs an input's steps as the program runs its handlers: an end of the process (a full buffer, a
// fatal frame) is a designed outcome, not a crash; then the events the steps left reach their
// widgets, and the widgets they let go of are deleted.
void RunToItsEnd(const std::function<void()>& steps);

}  // namespace fuzz
