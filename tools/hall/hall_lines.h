#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/hall/window_message.h"
#include "platform/hall/hall_messages.h"

// The hall stand-in's text: the lines it prints, one per event, and the commands it reads, one per
// line on its standard input. Numbers are printed in lower-case hex with "0x".
namespace hall {

// The hall's own messages, the ones the stand-in posts to the table window.
inline constexpr std::array<std::uint32_t, 4> kPostableMessages = {
    platform::kHallConnect, platform::kHallQueryLeave, platform::kHallLeave, platform::kHallQueryHand};

// Where the stand-in's lines go: each call is one line.
using Report = std::function<void(const std::string& line)>;

// "received 0x112 0xf120 0x0": message number, wParam, lParam.
std::string ReceivedLine(const platform::WindowMessage& message);

// "posted 0x400", or "not posted 0x400: no window <caption>".
std::string PostedLine(std::uint32_t message, bool posted, const std::string& caption);

// "post 0x400": the command that posts this message.
std::string PostCommandText(std::uint32_t message);

struct HallCommand {
  enum class Kind { Nothing, Post, Quit, Invalid };
  Kind kind = Kind::Nothing;
  std::uint32_t message = 0;  // Post: one of the hall's own messages
  std::string error;          // Invalid: what is wrong, for the user
};

// "post 0x400" (or "post 1024") posts one of 0x16, 0x303, 0x400 and 0x465 to the table window;
// "quit" ends the hall; a blank line does nothing.
HallCommand ReadHallCommand(std::string_view line);

}  // namespace hall
