#pragma once

#include <QTimer>
#include <memory>

#include "platform/sound/wave_output.h"

struct Mix_Chunk;

namespace platform {

// The wave output on SDL2_mixer. Sounds are converted to the device format when they load, so mono
// and stereo files of any rate play. SDL's audio is process-wide: one instance is live at a time.
// SDL mixes on a thread of its own for as long as the device is open, sound or none, so the device
// is closed once a check of the event loop finds it silent, and the next sound opens it again.
class SdlWaveOutput final : public WaveOutput {
 public:
  SdlWaveOutput();
  ~SdlWaveOutput() override;
  SdlWaveOutput(const SdlWaveOutput&) = delete;
  SdlWaveOutput& operator=(const SdlWaveOutput&) = delete;

  bool Open() override;
  bool HasSound() const override { return sound_ != nullptr; }
  bool Release() override;
  bool Play(const std::string& file, bool looping) override;
  bool Stop() override;
  bool SetVolume(int hundredthsOfDecibel) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };

  bool OpenDevice();
  void CloseDeviceWhenSilent();

  bool open_ = false;        // SDL's audio is set up and a device was found
  bool deviceOpen_ = false;  // the mixer holds the device now
  std::unique_ptr<Mix_Chunk, ChunkDeleter> sound_;
  QTimer silenceCheck_;
};

}  // namespace platform
