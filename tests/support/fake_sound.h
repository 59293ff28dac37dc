#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/sound/wave_output.h"

// A wave output that keeps what it was asked to do. Every file loads except "" and the ones in
// unreadableFiles; a test can make the device or single operations fail.
class FakeWaveOutput final : public platform::WaveOutput {
 public:
  bool Open() override;
  bool HasSound() const override { return !current.empty(); }
  bool Release() override;
  bool Play(const std::string& file, bool looping) override;
  bool Stop() override;
  bool SetVolume(int hundredthsOfDecibel) override;

  // What fails.
  bool noDevice = false;
  bool releaseFails = false;
  bool stopFails = false;
  bool volumeFails = false;
  std::set<std::string> unreadableFiles;

  // What happened.
  bool open = false;
  std::string current;  // the loaded sound, "" without one
  bool playing = false;
  bool looping = false;
  int volume = 0;                    // of the loaded sound, hundredths of a decibel
  std::vector<std::string> started;  // every file that began to play, in order
};
