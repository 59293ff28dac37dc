#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/command_frame.h"

// 16-bit numbers least significant byte first, as the tournament, goods and prize commands carry
// them; a field past the frame reads 0 and is not written, as every frame field.
namespace protocol {

std::uint16_t U16le(const CommandFrame& frame, std::size_t at);
void SetU16le(CommandFrame& frame, std::size_t at, std::uint16_t value);

}  // namespace protocol
