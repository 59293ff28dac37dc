#pragma once

#include <cstdint>
#include <vector>

namespace hall {

// A plain tone: notes of equal length one after another, each faded in and out so it does not click.
struct Tone {
  std::vector<double> notesHz;
  int noteMs = 150;
  double loudness = 0.3;  // of full scale
};

inline constexpr int kToneSampleRate = 22050;

// The bytes of a wave file (RIFF, PCM, 16-bit mono at kToneSampleRate) that plays the tone.
std::vector<std::uint8_t> MakeToneWave(const Tone& tone);

}  // namespace hall
