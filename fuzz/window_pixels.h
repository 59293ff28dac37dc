#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fuzz {

// The pixels the shown windows are painted into, as the offscreen platform keeps them: bytes that
// nothing reads back, so a run's paint may leave them as it wrote them.
std::vector<std::span<const std::uint8_t>> ShownWindowPixels();

}  // namespace fuzz
