#pragma once

#include <cstddef>
#include <string_view>

#include "protocol/command_frame.h"

namespace protocol {

inline constexpr std::size_t kLoginNameAt = 16;
inline constexpr std::size_t kLoginNameBytes = 16;
inline constexpr std::size_t kLoginPasswordAt = 32;
// The password ends before the SessionToken at byte 260.
inline constexpr std::size_t kLoginPasswordBytes = 260 - kLoginPasswordAt;

// The login frame (command 18) for a GBK login name and password. False, with frame untouched,
// when the name is over 16 bytes or the password over 228: neither may run into another field.
bool MakeLoginFrame(CommandFrame& frame, std::string_view gbkName, std::string_view gbkPassword);

}  // namespace protocol
