#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/command_frame.h"

namespace protocol {

// The most cards one seat holds: 31 dealt and the landlord's seven extra cards.
inline constexpr std::size_t kMaxSeatCards = 38;

// `count` card values of four bytes from `offset`. The count comes from the frame: it is cut to what a
// seat can hold and to the values that lie wholly inside the frame.
std::vector<std::uint32_t> ReadSeatCards(const CommandFrame& frame, std::size_t offset, std::size_t count);
// Writes at most kMaxSeatCards values from `offset`; returns how many were written.
std::size_t WriteSeatCards(CommandFrame& frame, std::size_t offset, std::span<const std::uint32_t> cards);

}  // namespace protocol
