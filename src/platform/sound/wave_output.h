#pragma once

#include <string>

namespace platform {

// The wave output: one sound at a time. Loading a new sound stops and drops the one before,
// whether it was looping or not. Every call reports failure by its result and never throws.
class WaveOutput {
 public:
  virtual ~WaveOutput() = default;

  // Opens the default output device; true when it is (or already was) open. False when there is
  // no usable device.
  virtual bool Open() = 0;

  // True while a sound is loaded (from its first successful Play until Release).
  virtual bool HasSound() const = 0;

  // Stops and drops the current sound, if any. False on a device error.
  virtual bool Release() = 0;

  // Drops the current sound, loads the WAV file (mono or stereo PCM, any rate) and plays it once,
  // or looping. False when nothing plays: no open device, a missing or unreadable file.
  virtual bool Play(const std::string& file, bool looping) = 0;

  // Stops the current sound and rewinds it to its start; it stays loaded. No effect without a
  // sound. False on a device error.
  virtual bool Stop() = 0;

  // Sets the current sound's attenuation in hundredths of a decibel: 0 is full volume, -3000 is
  // -30 dB. A new sound starts at full volume. No effect without a sound. False on a device error.
  virtual bool SetVolume(int hundredthsOfDecibel) = 0;
};

}  // namespace platform
