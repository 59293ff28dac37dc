#pragma once

#include <cstdint>

namespace platform {

// The hall window's own messages between the hall and the table (wParam and lParam always 0).
inline constexpr std::uint32_t kHallConnect = 0x16;
inline constexpr std::uint32_t kHallQueryLeave = 0x303;
inline constexpr std::uint32_t kHallLeave = 0x400;
inline constexpr std::uint32_t kHallQueryHand = 0x465;
inline constexpr std::uint32_t kHallLoginBusy = 0x466;
inline constexpr std::uint32_t kHallHandStarted = 0x467;

}  // namespace platform
