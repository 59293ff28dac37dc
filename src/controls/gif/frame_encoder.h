#pragma once

#include <cstdint>
#include <vector>

#include "controls/gif/frame_pixels.h"
#include "controls/gif/gif_stream.h"

namespace gif {

// The LZW data sub-blocks (code sizes 9 to 12 bits, minimum code size 8) of the area's pixels,
// ending with the block terminator.
std::vector<std::uint8_t> EncodeLzwSubBlocks(const FrameArea& area);

// A complete single-image GIF89a stream of the area with the given palette, and with a Graphic
// Control Extension naming the transparent index when transparent.
std::vector<std::uint8_t> EncodeFrameAsGif(const FrameArea& area, const Palette& palette, bool transparent,
                                           std::uint8_t transparentIndex);

}  // namespace gif
