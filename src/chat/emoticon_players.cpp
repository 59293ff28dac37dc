/*
 * Creates the five players on the table surface over one HTTP client and hides each.
 */
#include "chat/emoticon_players.h"

namespace chat {

EmoticonPlayers::EmoticonPlayers(forms::Container& tableSurface, platform::HttpClient& http) {
  for (auto& player : ucAni_BBQS) {
    player = std::make_unique<controls::ucAniGIF>(tableSurface, http);
    player->Visible = false;
  }
}

}  // namespace chat
