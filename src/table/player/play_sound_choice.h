#pragma once

#include <string>

#include "protocol/user_record.h"

namespace table {

// The sounds of one play: one at once, and for bombs and joker groups an effect half a second
// later ("" for none).
struct PlaySoundChoice {
  std::string now;
  std::string later;
};

// Chooses by play type: a card sound for ordinary plays; the playing seat's voice and an effect
// for bombs and joker groups. secondEffect picks the second of two possible effects. A voice name
// from the seat's record that is not letters and digits alone makes the play silent (both "").
PlaySoundChoice ChoosePlaySound(const std::string& PkSoundDir, const protocol::UserRecord& seat, int playType,
                                bool secondEffect);

}  // namespace table
