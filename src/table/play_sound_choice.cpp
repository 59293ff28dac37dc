/*
 * Chooses the sound files for a play. Types below kFirstBombType get one fixed effect; higher
 * types get the seat's own voice file and an effect, both picked by the type's row in kBombSounds.
 */
#include "table/play_sound_choice.h"

#include <algorithm>

#include "resources/sound_paths.h"

namespace table {
namespace {

constexpr int kFirstBombType = 10;

bool LettersAndDigits(const std::string& text) {
  // An empty text passes, while separators and dots do not, so neither voice field can lead the
  // file name out of the sound directory.
  return std::all_of(text.begin(), text.end(), [](unsigned char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  });
}

// "v" & voiceSet & voiceVariant & sex & voiceNo & suffix; sex and the voice number are bytes.
std::string VoiceFile(const std::string& PkSoundDir, const protocol::UserRecord& seat, const char* suffix) {
  if (!LettersAndDigits(seat.voiceSet) || !LettersAndDigits(seat.voiceVariant)) return {};
  // Set "1", variant "2", sex 1, voice number 3 and suffix "05.wav" give "v121305.wav".
  const std::string name = "v" + seat.voiceSet + seat.voiceVariant +
                           std::to_string(static_cast<std::uint8_t>(seat.sex)) +
                           std::to_string(static_cast<std::uint8_t>(seat.voiceNo)) + suffix;
  return resources::SoundFileIn(PkSoundDir, name);
}

struct BombSounds {
  int lastType;
  const char* voiceSuffix;
  const char* firstEffect;
  const char* secondEffect;
};

// The rows must stay in ascending order of lastType, because the first row that reaches the type
// is used. Type 15 passes over 13 and stops at 17; a type above 23 finds no row and gets no sound.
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
    std::string voice = VoiceFile(PkSoundDir, seat, bomb.voiceSuffix);
    // Without a voice file the effect is dropped as well.
    if (voice.empty()) return {};
    return {std::move(voice), PkSoundDir + (secondEffect ? bomb.secondEffect : bomb.firstEffect)};
  }
  return {};
}

}  // namespace table
