/*
 * Feeds a loaded sound to the output in stretches of any length. Fill walks position_ through the
 * samples and has CopyScaled apply gain_ on the way; at the end of the samples it either starts
 * over or clears playing_, and it pads the rest with silence. Stop and SetAttenuation only change
 * state that the next Fill reads.
 */
#include "platform/sound/wave/wave_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr int kGainShift = 16;
constexpr int kFullGain = 1 << kGainShift;
constexpr std::uint8_t kSilentUnsigned = 0x80;  // the middle of an 8-bit sample

}  // namespace

WaveBuffer::WaveBuffer(WaveSound sound, bool looping)
    : sound_(std::move(sound)), playing_(!sound_.samples.empty()), looping_(looping), gain_(kFullGain) {}

void WaveBuffer::Stop() {
  playing_ = false;
  position_ = 0;
}

void WaveBuffer::SetAttenuation(int hundredthsOfDecibel) {
  // Amplitude falls tenfold for every 20 dB, hence 2000: -600 gives about 0.501, a gain_ of 32846.
  // Positive values count as 0, so gain_ never exceeds kFullGain.
  const double gain = std::pow(10.0, std::min(hundredthsOfDecibel, 0) / 2000.0);
  gain_ = static_cast<int>(std::lround(gain * kFullGain));
}

void WaveBuffer::CopyScaled(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes) const {
  if (gain_ == kFullGain) {
    std::memcpy(to, from, bytes);
  } else if (sound_.format.bitsPerSample == 8) {
    // 8-bit samples swing around 0x80, so that offset comes off before scaling: at half gain 0xC0
    // becomes 0xA0.
    for (std::size_t i = 0; i < bytes; ++i)
      to[i] = static_cast<std::uint8_t>(((from[i] - kSilentUnsigned) * gain_ >> kGainShift) + kSilentUnsigned);
  } else {
    for (std::size_t i = 0; i + 1 < bytes; i += 2) {
      const auto sample = static_cast<std::int16_t>(from[i] | from[i + 1] << 8);
      const auto scaled = static_cast<std::uint16_t>(sample * gain_ >> kGainShift);
      to[i] = static_cast<std::uint8_t>(scaled);
      to[i + 1] = static_cast<std::uint8_t>(scaled >> 8);
    }
  }
}

void WaveBuffer::Fill(std::span<std::uint8_t> out) {
  std::size_t written = 0;
  // An empty sound never gets in here, since the constructor leaves playing_ false; looping over
  // it would never advance.
  while (playing_ && written < out.size()) {
    const std::size_t n = std::min(sound_.samples.size() - position_, out.size() - written);
    CopyScaled(sound_.samples.data() + position_, out.data() + written, n);
    written += n;
    position_ += n;
    if (position_ == sound_.samples.size()) {
      position_ = 0;
      playing_ = looping_;
    }
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(),
            sound_.format.bitsPerSample == 8 ? kSilentUnsigned : 0);
}

}  // namespace platform
