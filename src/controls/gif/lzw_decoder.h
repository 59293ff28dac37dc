#pragma once

#include <cstdint>
#include <span>

namespace gif {

// Decodes one image's LZW data (the data sub-blocks as they lie in the stream, after the minimum
// code size byte) into width x height raw colour indexes, row after row in `out` (exactly width x
// height bytes), de-interlacing when asked. Pixels the data does not reach are 0.
// Returns false when the data is malformed; what was decoded before the fault stays.
bool DecodeLzw(std::span<const std::uint8_t> subBlocks, int minCodeSize, int width, int height,
               bool interlaced, std::span<std::uint8_t> out);

}  // namespace gif
