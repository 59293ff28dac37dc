#pragma once

#include "controls/ani_gif.h"

namespace chat {

// Emoticon ids 1..18; emoticon n is the animated picture resource 999 + n.
inline constexpr int kFirstEmoticon = 1;
inline constexpr int kLastEmoticon = 18;
inline constexpr int kEmoticonPictureBase = 999;
// A seat's emoticon is this many table pixels square.
inline constexpr double kEmoticonSide = 65;

bool IsEmoticonId(int id);
// The emoticon's animation, loaded into the player, which shows and plays it.
void PlayEmoticon(controls::ucAniGIF& player, int id);

}  // namespace chat
