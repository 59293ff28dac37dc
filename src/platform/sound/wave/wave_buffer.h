#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sound/wave/wave_file.h"

namespace platform {

// The one buffer of the wave output: a loaded sound, the place it plays from, whether it plays and
// loops, and its gain. The device is fed from it a stretch at a time.
class WaveBuffer {
 public:
  WaveBuffer() = default;
  // Plays from the sound's first frame at full volume.
  WaveBuffer(WaveSound sound, bool looping);

  const WaveFormat& format() const { return sound_.format; }
  // True until a sound that does not loop has gone out to its last frame, or the sound is stopped.
  bool playing() const { return playing_; }
  // Stops the sound and rewinds it to its first frame.
  void Stop();
  // The attenuation in hundredths of a decibel: 0 is full volume, -3000 is -30 dB.
  void SetAttenuation(int hundredthsOfDecibel);

  // Writes the next out.size() bytes of the stream (whole frames of the sound's format): the sound at
  // its volume while it plays, silence after it.
  void Fill(std::span<std::uint8_t> out);

 private:
  void CopyScaled(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes) const;

  WaveSound sound_;
  std::size_t position_ = 0;  // in bytes
  bool playing_ = false;
  bool looping_ = false;
  int gain_ = 0;  // a linear factor, kFullGain at full volume
};

}  // namespace platform
