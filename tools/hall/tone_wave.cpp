/*
 * Builds a complete wave file in memory: a 44-byte header, then the samples of each note in turn.
 * Sizes are worked out first because the header states them before any sample is written.
 */
#include "hall/tone_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace hall {
namespace {

// 22050 / 200 gives 110 samples.
constexpr int kFadeSamples = kToneSampleRate / 200;  // 5 ms

void PutBytes(std::vector<std::uint8_t>& out, std::string_view text) {
  for (const char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

// Writes the low byte first: 22050, or 0x5622, in four bytes is 22 56 00 00.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> MakeToneWave(const Tone& tone) {
  // The default 150 ms gives 3307 samples, the half being dropped.
  const int noteSamples = kToneSampleRate * tone.noteMs / 1000;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(noteSamples * tone.notesHz.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutBytes(out, "RIFF");
  // This size leaves out the 8 bytes up to and including itself: 44 - 8 = 36.
  PutLe(out, 36 + dataBytes, 4);
  PutBytes(out, "WAVEfmt ");
  PutLe(out, 16, 4);                   // format chunk size
  PutLe(out, 1, 2);                    // PCM
  PutLe(out, 1, 2);                    // mono
  PutLe(out, kToneSampleRate, 4);      // samples per second
  PutLe(out, kToneSampleRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);                    // bytes per sample
  PutLe(out, 16, 2);                   // bits per sample
  PutBytes(out, "data");
  PutLe(out, dataBytes, 4);
  for (const double hz : tone.notesHz) {
    for (int i = 0; i < noteSamples; ++i) {
      // The smallest term wins: sample 55 has half strength, and the first and last are silent.
      const double fade = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                    static_cast<double>(noteSamples - 1 - i) / kFadeSamples});
      const double wave = std::sin(2 * std::numbers::pi * hz * i / kToneSampleRate);
      const auto sample = static_cast<std::int16_t>(std::lround(32767 * tone.loudness * fade * wave));
      PutLe(out, static_cast<std::uint16_t>(sample), 2);
    }
  }
  return out;
}

}  // namespace hall
