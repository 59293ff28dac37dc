#pragma once

#include <cstdint>

#include "platform/hall/window_message.h"

class Client;

namespace app {

class Program;

// The table window's procedure for the hall's messages: 0x465, 0x303, 0x400 and 0x16 are the
// hall's and answer 0; every other message goes to the window's own handling, which restores or
// minimises the window for WM_SYSCOMMAND and answers 0.
std::int32_t HallWindowProc(Program& c, const platform::WindowMessage& message);

// The table window takes messages under its caption and hands each to HallWindowProc; until then
// hall messages are not answered. False when the caption cannot be taken (another live window has
// it).
bool StartHallListener(Program& c);
// At shut-down: hall messages are no longer answered.
void StopHallListener(Client& c);

}  // namespace app
