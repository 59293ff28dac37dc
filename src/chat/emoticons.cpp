/*
 * Range-checks emoticon ids and plays an emoticon's resource in a player; PlayEmoticon does not
 * check the id itself.
 */
#include "chat/emoticons.h"

#include "resources/picture_loader.h"

namespace chat {

bool IsEmoticonId(int id) {
  return id >= kFirstEmoticon && id <= kLastEmoticon;
}

void PlayEmoticon(controls::ucAniGIF& player, int id) {
  player.LoadAnimatedGIF_Array(resources::LoadResData(kEmoticonPictureBase + id, "GIF"));
  player.Visible = true;
}

}  // namespace chat
