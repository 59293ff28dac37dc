#pragma once

#include <memory>

#include "platform/sound/wave_output.h"

struct Mix_Chunk;

namespace platform {

// The wave output on SDL2_mixer. Sounds are converted to the device format when they load, so mono
// and stereo files of any rate play. SDL's audio is process-wide: one instance is live at a time.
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

  bool open_ = false;
  std::unique_ptr<Mix_Chunk, ChunkDeleter> sound_;
};

}  // namespace platform
