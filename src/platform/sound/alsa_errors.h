#pragma once

namespace platform {

// The ALSA library writes its errors straight to the terminal: on a machine without a sound card
// every start would show them. The wave output reports its own failure, so they are dropped. Does
// nothing where the library is not installed (SDL then does not use it either).
void SilenceAlsaErrors();

}  // namespace platform
