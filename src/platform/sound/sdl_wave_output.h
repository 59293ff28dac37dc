#pragma once

#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sound/wave_output.h"

namespace platform {

// The wave output on SDL's own audio: one buffer, which SDL's audio thread reads from its callback.
// Sounds are converted to the device format when they load, so mono and stereo files of any rate
// play. SDL's audio is process-wide: one instance is live at a time. SDL runs that thread for as
// long as the device is open, sound or none, so the device is closed once a check of the event loop
// finds it silent, and the next sound opens it again.
class SdlWaveOutput final : public WaveOutput {
 public:
  SdlWaveOutput();
  ~SdlWaveOutput() override;
  SdlWaveOutput(const SdlWaveOutput&) = delete;
  SdlWaveOutput& operator=(const SdlWaveOutput&) = delete;

  bool Open() override;
  bool HasSound() const override { return loaded_; }
  bool Release() override;
  bool Play(const std::string& file, bool looping) override;
  bool Stop() override;
  bool SetVolume(int hundredthsOfDecibel) override;

  // The format the device plays, which every sound is converted to; nothing while it is closed.
  struct DeviceFormat {
    int rate = 0;
    int channels = 0;
    std::uint16_t sdlFormat = 0;  // an SDL_AudioFormat
  };
  std::optional<DeviceFormat> OpenFormat() const;
  // True while the loaded sound plays; false once it has ended, stopped or failed to load.
  bool Sounding() const;

 private:
  // The one buffer: the loaded sound in the device format, and where the audio thread reads it.
  // Touched only with the device locked while the device is open.
  struct Buffer {
    std::vector<std::uint8_t> samples;
    std::size_t position = 0;  // in bytes
    bool playing = false;
    bool looping = false;
    int volume = 0;  // SDL's 0..128 steps
  };

  // SDL's audio callback: the next length bytes of the device's stream from the buffer.
  static void Fill(void* buffer, std::uint8_t* stream, int length);
  bool OpenDevice();
  void CloseDeviceWhenSilent();

  bool open_ = false;         // SDL's audio is set up and a device was found
  std::uint32_t device_ = 0;  // the SDL audio device while it is open, 0 while closed
  DeviceFormat format_;
  bool loaded_ = false;
  Buffer buffer_;
  QTimer silenceCheck_;
};

}  // namespace platform
