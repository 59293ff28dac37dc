#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sound/wave_output.h"
#include "resources/sound_paths.h"

namespace resources {

// The volume every sound of the table is played at.
constexpr int32_t kFullWaveVolume = 3000;

// The wave sound of the program: its paths, the three switches and the one-sound player. Owned by
// the Client; the wave output outlives it.
struct SoundState : SoundPaths {
  explicit SoundState(platform::WaveOutput& out) : output(out) {}

  platform::WaveOutput& output;
  bool BackgroundMusicOn = true;
  bool SystemSoundOn = true;
  // The device works and function sounds are wanted; a device error switches it off.
  bool FunctionSoundOn = true;
  // The last table sound started.
  std::string wavPath;
  // The delayed second sound of a play, played by TimerMusic_Timer.
  std::string nextWavPath;
};

// Opens the sound device; without one FunctionSoundOn goes off and later sounds play nothing.
void InitDirectSound(SoundState& s);

// Stops the current sound (the background loop included) and plays file once or looping. A file
// that does not load plays nothing and changes no switch.
void PlayWave(SoundState& s, const std::string& file, bool looping);

// Stops the current sound and rewinds it.
void StopWave(SoundState& s);

// v from 0 (-30 dB) to 3000 (full); other values are ignored.
void SetWaveVolume(SoundState& s, int32_t v);

// The program has no music player (the background music is a wave sound), so there is nothing to
// stop; the shut-down still calls it while BackgroundMusicOn.
inline void StopMusic(SoundState&) {}

// The background loop at full volume: start-up and the settings window's music option.
void StartBackgroundMusic(SoundState& s);

// Start-up: all switches on, paths from the program folder, device and background loop.
void StartSound(SoundState& s, std::string_view programFolder);

// Shut-down: silences the output when the switches say a sound may be playing.
void StopSound(SoundState& s);

// The second sound of a play, half a second after its voice. The table window's TimerMusic calls
// this after switching itself off (it fires once per play); the sound cuts the voice short.
void TimerMusic_Timer(SoundState& s);

}  // namespace resources
