#pragma once

#include <QTimer>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/sound/wave/wave_buffer.h"
#include "platform/sound/wave_output.h"
#include "platform/unique_fd.h"

struct _snd_pcm;

namespace platform {

// The wave output on ALSA's default device: one buffer, which an output thread of its own writes to
// the device as the device takes it. The device is given each sound's own rate, channels and sample
// size; ALSA's plug layer converts them as it plays, so a sound is never converted before it starts.
// The thread runs from a sound's start until the sound is dropped, stopped or cut by the next one,
// which then drops what the device still held, and while it runs the event loop is never held up by
// the device. A check of the event loop closes the device once it finds it silent, so that other
// programs may have it, and the next sound opens it again.
class AlsaWaveOutput final : public WaveOutput {
 public:
  AlsaWaveOutput();
  ~AlsaWaveOutput() override;
  AlsaWaveOutput(const AlsaWaveOutput&) = delete;
  AlsaWaveOutput& operator=(const AlsaWaveOutput&) = delete;

  bool Open() override;
  bool HasSound() const override { return loaded_; }
  bool Release() override;
  bool Play(const std::string& file, bool looping) override;
  bool Stop() override;
  bool SetVolume(int hundredthsOfDecibel) override;

  // True while the device is open, from Open or a sound's start until the check finds it silent.
  bool DeviceOpen() const { return device_ != nullptr; }
  // True while the loaded sound plays; false once it has ended, stopped or failed to load.
  bool Sounding() const;

 private:
  bool OpenDevice();
  // Sets the device up for a sound of this format, with nothing queued.
  bool Prepare(const WaveFormat& format);
  void CloseDeviceWhenSilent();
  void StartWriter();
  // Ends the output thread and drops what the device still held.
  void StopWriter();
  // The output thread: feeds the device from the buffer until it is told to stop.
  void Write(std::size_t frameBytes);

  bool open_ = false;            // a device was found
  _snd_pcm* device_ = nullptr;   // the open device
  std::optional<WaveFormat> deviceFormat_;  // what the device is set up for
  bool loaded_ = false;
  mutable std::mutex bufferLock_;  // held by the output thread while it reads the buffer
  WaveBuffer buffer_;
  std::thread writer_;
  std::atomic<bool> stopping_ = false;
  UniqueFd wake_;  // an event counter that ends the output thread's wait for the device
  QTimer silenceCheck_;
};

}  // namespace platform
