/*
 * Plays one wave sound at a time through the output held in SoundState: a sound still held is
 * released before the next one is played. A failed open, release, stop or volume change clears
 * FunctionSoundOn. StartSound comes first, because it fills the paths and opens the device the
 * other calls rely on.
 */
#include "resources/sound_player.h"

namespace resources {

void InitDirectSound(SoundState& s) {
  if (!s.output.Open()) s.FunctionSoundOn = false;
}

void PlayWave(SoundState& s, const std::string& file, bool looping) {
  if (s.output.HasSound() && !s.output.Release()) {
    s.FunctionSoundOn = false;
    return;
  }
  s.output.Play(file, looping);
}

void StopWave(SoundState& s) {
  if (s.output.HasSound() && !s.output.Stop()) s.FunctionSoundOn = false;
}

void SetWaveVolume(SoundState& s, int32_t v) {
  if (!s.output.HasSound() || v < 0 || v > kFullWaveVolume) return;
  // Shifts the range to end at 0: 3000 becomes 0 (full) and 0 becomes -3000 (-30 dB).
  if (!s.output.SetVolume(v - kFullWaveVolume)) s.FunctionSoundOn = false;
}

void StartBackgroundMusic(SoundState& s) {
  PlayWave(s, s.SoundFiles[1], true);
  SetWaveVolume(s, kFullWaveVolume);
}

void StartSound(SoundState& s, std::string_view programFolder) {
  s.BackgroundMusicOn = s.SystemSoundOn = s.FunctionSoundOn = true;
  InitSoundPaths(s, programFolder);
  InitDirectSound(s);
  StopWave(s);
  StartBackgroundMusic(s);
}

void StopSound(SoundState& s) {
  if (s.BackgroundMusicOn) StopMusic(s);
  if (s.FunctionSoundOn) StopWave(s);
}

void TimerMusic_Timer(SoundState& s) {
  PlayWave(s, s.nextWavPath, false);
  SetWaveVolume(s, kFullWaveVolume);
}

}  // namespace resources
