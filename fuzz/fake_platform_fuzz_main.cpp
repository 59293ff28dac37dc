/*
 * Runs each libFuzzer input, wrapped in a Reader, as steps of RunToItsEnd.
 */
#include <cstddef>
#include <cstdint>

#include "fake_platform_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunToItsEnd([&] { fuzz::RunOnFakePlatform({data, size}); });
  return 0;
}
