#pragma once

namespace platform {

// The title of the message boxes that have none of their own.
inline constexpr char kProgramTitle[] = "Pelsa打Tolvek";

}  // namespace platform
