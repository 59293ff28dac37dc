#pragma once

#include <string>

#include "resources/sound_player.h"

class Client;

namespace table {

// A table sound: played once at full volume while game sounds are on, and kept in wavPath.
void PlayTableSound(resources::SoundState& s, const std::string& path);

// The sound of one play by the seat at this screen position: a card sound, or for bombs and joker
// groups the seat's voice now and an effect from TimerMusic half a second later.
void PlayCardsSound(Client& c, int seatPosition, int playType);

}  // namespace table
