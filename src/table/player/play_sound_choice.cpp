/*
 * Picks the sound files for a play from its type number alone, apart from the voice, which depends
 * on the seat's record.
 */
#include "table/player/play_sound_choice.h"

#include "resources/sound_paths.h"

namespace table {
namespace {

constexpr int kFirstBombType = 10;

struct BombSounds {
  int lastType;
  const char* voiceSuffix;
  const char* firstEffect;
  const char* secondEffect;
};

// The rows must stay in rising order of lastType, because the first row that reaches the play type
// wins: 10 to 13 take the first, 14 to 17 the second, 18 to 23 the third, and 24 stays silent.
constexpr BombSounds kBombSounds[] = {
    {13, "05.wav", "sys050.wav", "sys060.wav"},
    {17, "04.wav", "sys040.wav", "sys060.wav"},
    {23, "07.wav", "sys060.wav", "sys060.wav"},
};

}  // namespace

PlaySoundChoice ChoosePlaySound(const std::string& PkSoundDir, const protocol::UserRecord& seat, int playType,
                                bool secondEffect) {
  if (playType < kFirstBombType) return {PkSoundDir + "sys070.wav", {}};
  for (const BombSounds& bomb : kBombSounds) {
    if (playType > bomb.lastType) continue;
    std::string voice = resources::SeatVoiceFile(PkSoundDir, seat, bomb.voiceSuffix);
    if (voice.empty()) return {};
    return {std::move(voice), PkSoundDir + (secondEffect ? bomb.secondEffect : bomb.firstEffect)};
  }
  return {};
}

}  // namespace table
