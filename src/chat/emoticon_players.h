#pragma once

#include <array>
#include <memory>

#include "controls/ani_gif.h"

namespace chat {

// The animated emoticons shown beside the seats, one player per screen position, hidden until one
// arrives.
struct EmoticonPlayers {
  EmoticonPlayers(forms::Container& tableSurface, platform::HttpClient& http);

  std::array<std::unique_ptr<controls::ucAniGIF>, 5> ucAni_BBQS;
};

}  // namespace chat
