#pragma once

#include <cstdint>
#include <vector>

#include "protocol/command_frame.h"

// Whole frames in a run of bytes, and the bytes of a frame.
std::vector<protocol::CommandFrame> FramesIn(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> BytesOf(const protocol::CommandFrame& frame);
