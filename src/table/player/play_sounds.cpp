/*
 * Plays a table sound at once and leaves a possible second one to TimerMusic. Both functions do
 * nothing while SystemSoundOn is off.
 */
#include "table/player/play_sounds.h"

#include <random>

#include "client/client.h"
#include "table/player/play_controls.h"
#include "table/seat_record.h"
#include "table/player/play_sound_choice.h"
#include "table/table.h"

namespace table {

void PlayTableSound(resources::SoundState& s, const std::string& path) {
  if (!s.SystemSoundOn) return;
  s.wavPath = path;
  resources::PlayWave(s, path, false);
  resources::SetWaveVolume(s, resources::kFullWaveVolume);
}

void PlayCardsSound(Client& c, int seatPosition, int playType) {
  resources::SoundState& s = c.sound;
  // The position indexes Detail below, so one outside the seats ends here without a sound.
  if (!s.SystemSoundOn || seatPosition < 0 || seatPosition >= kSeatCount) return;
  // The generator starts again from the time of day at every play, as the table always did.
  std::minstd_rand random(static_cast<std::uint32_t>(c.platform().clock.SecondsSinceMidnight()));
  // The seed is the time of day in seconds, so two plays within the same second draw the same
  // effect.
  const bool secondEffect = std::uniform_int_distribution<int>(0, 1)(random) == 1;
  const PlaySoundChoice choice =
      ChoosePlaySound(s.PkSoundDir, c.table().state.Detail[seatPosition], playType, secondEffect);
  if (choice.now.empty()) return;
  PlayTableSound(s, choice.now);
  if (choice.later.empty()) return;
  // The path is stored before the timer starts, so it is in place at the tick.
  s.nextWavPath = choice.later;
  c.table().play().TimerMusic.Enabled = true;
}

}  // namespace table
