#include "platform/sound/alsa_wave_output.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>
#include <vector>

namespace platform {
namespace {

// What the device may hold ahead of what it plays: long enough for the output thread's wake-ups,
// short enough that a volume change is heard at once.
constexpr unsigned kDeviceLatencyUs = 80000;
constexpr int kSilenceCheckMs = 2000;

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::optional<WaveSound> ReadWaveFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0 || !in.seekg(0)) return std::nullopt;
  std::vector<std::uint8_t> file(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(file.data()), size)) return std::nullopt;
  return ParseWave(std::move(file));
}

snd_pcm_format_t SampleFormat(const WaveFormat& format) {
  return format.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
}

}  // namespace

AlsaWaveOutput::AlsaWaveOutput() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  silenceCheck_.setInterval(kSilenceCheckMs);
  QObject::connect(&silenceCheck_, &QTimer::timeout, [this] { CloseDeviceWhenSilent(); });
}

AlsaWaveOutput::~AlsaWaveOutput() {
  StopWriter();
  if (device_ != nullptr) snd_pcm_close(device_);
}

bool AlsaWaveOutput::Open() {
  if (open_) return true;
  // ALSA writes its errors straight to the terminal: on a machine without a sound card every start
  // would show them. The output reports its own failure instead.
  snd_lib_error_set_handler(&DropAlsaError);
  open_ = OpenDevice();
  return open_;
}

bool AlsaWaveOutput::OpenDevice() {
  if (device_ != nullptr) return true;
  // Non-blocking: a device that another program holds fails at once instead of waiting for it.
  if (snd_pcm_open(&device_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    device_ = nullptr;
    return false;
  }
  silenceCheck_.start();
  return true;
}

bool AlsaWaveOutput::Prepare(const WaveFormat& format) {
  if (deviceFormat_ == format) return snd_pcm_prepare(device_) == 0;
  deviceFormat_.reset();
  if (snd_pcm_set_params(device_, SampleFormat(format), SND_PCM_ACCESS_RW_INTERLEAVED,
                         static_cast<unsigned>(format.channels), static_cast<unsigned>(format.rate),
                         1 /* ALSA converts the rate */, kDeviceLatencyUs) < 0) {
    return false;
  }
  deviceFormat_ = format;
  return true;
}

void AlsaWaveOutput::CloseDeviceWhenSilent() {
  if (device_ == nullptr || Sounding()) return;
  StopWriter();
  snd_pcm_close(device_);
  device_ = nullptr;
  deviceFormat_.reset();
  silenceCheck_.stop();
}

void AlsaWaveOutput::StartWriter() {
  stopping_ = false;
  writer_ = std::thread(&AlsaWaveOutput::Write, this, static_cast<std::size_t>(deviceFormat_->FrameBytes()));
}

void AlsaWaveOutput::StopWriter() {
  if (writer_.joinable()) {
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = write(wake_.get(), &one, sizeof one);
    writer_.join();
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t cleared = read(wake_.get(), &count, sizeof count);
  }
  if (device_ != nullptr) snd_pcm_drop(device_);
}

void AlsaWaveOutput::Write(std::size_t frameBytes) {
  snd_pcm_uframes_t bufferFrames = 0;
  snd_pcm_uframes_t periodFrames = 0;
  if (snd_pcm_get_params(device_, &bufferFrames, &periodFrames) < 0 || periodFrames == 0) return;
  std::vector<std::uint8_t> period(periodFrames * frameBytes);
  snd_pcm_uframes_t pending = 0;  // frames at the end of `period` not yet written
  const int deviceDescriptors = std::max(snd_pcm_poll_descriptors_count(device_), 0);
  std::vector<pollfd> descriptors(static_cast<std::size_t>(deviceDescriptors) + 1);
  snd_pcm_poll_descriptors(device_, descriptors.data(), static_cast<unsigned>(deviceDescriptors));
  descriptors.back() = {wake_.get(), POLLIN, 0};

  while (!stopping_) {
    if (pending == 0) {
      const std::lock_guard lock(bufferLock_);
      buffer_.Fill(period);
      pending = periodFrames;
    }
    const snd_pcm_sframes_t written =
        snd_pcm_writei(device_, period.data() + (periodFrames - pending) * frameBytes, pending);
    if (written >= 0) {
      pending -= static_cast<snd_pcm_uframes_t>(written);
    } else if (written == -EAGAIN) {
      // The device is full: wait until it takes more, or until the thread is told to stop.
      if (poll(descriptors.data(), descriptors.size(), -1) > 0) {
        unsigned short events = 0;
        snd_pcm_poll_descriptors_revents(device_, descriptors.data(), static_cast<unsigned>(deviceDescriptors),
                                         &events);
      }
    } else if (snd_pcm_recover(device_, static_cast<int>(written), 1) < 0) {
      // The device is gone: the sound ends, and the silence check closes the device.
      const std::lock_guard lock(bufferLock_);
      buffer_.Stop();
      return;
    }
  }
}

bool AlsaWaveOutput::Sounding() const {
  const std::lock_guard lock(bufferLock_);
  return buffer_.playing();
}

bool AlsaWaveOutput::Release() {
  StopWriter();
  buffer_ = WaveBuffer();
  loaded_ = false;
  return true;
}

bool AlsaWaveOutput::Play(const std::string& file, bool looping) {
  Release();
  if (!open_) return false;
  std::optional<WaveSound> sound = ReadWaveFile(file);
  if (!sound || !OpenDevice() || !Prepare(sound->format)) return false;
  buffer_ = WaveBuffer(std::move(*sound), looping);
  loaded_ = true;
  StartWriter();
  return true;
}

bool AlsaWaveOutput::Stop() {
  if (!loaded_) return true;
  StopWriter();
  buffer_.Stop();
  return true;
}

bool AlsaWaveOutput::SetVolume(int hundredthsOfDecibel) {
  const std::lock_guard lock(bufferLock_);
  if (loaded_) buffer_.SetAttenuation(hundredthsOfDecibel);
  return true;
}

}  // namespace platform
