#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// How a wave file's samples are laid out: interleaved frames of 8-bit unsigned or 16-bit signed
// little-endian samples.
struct WaveFormat {
  int rate = 0;  // frames a second
  int channels = 0;
  int bitsPerSample = 0;

  int FrameBytes() const { return channels * bitsPerSample / 8; }
  friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

struct WaveSound {
  WaveFormat format;
  std::vector<std::uint8_t> samples;  // whole frames
};

// The sound of a RIFF wave file of 8- or 16-bit PCM, mono or stereo, at any rate: its format chunk and
// its data chunk, wherever they lie among the other chunks. A data chunk that claims more than the file
// holds keeps the whole frames that are there. Nothing for any other file.
std::optional<WaveSound> ParseWave(std::vector<std::uint8_t> file);

}  // namespace platform
