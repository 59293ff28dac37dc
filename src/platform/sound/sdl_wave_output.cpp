#include "platform/sound/sdl_wave_output.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/sound/alsa_errors.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kSilenceCheckMs = 2000;

// Hundredths of a decibel (0 full, negative quieter) to SDL's linear 0..SDL_MIX_MAXVOLUME.
int LinearVolume(int hundredthsOfDecibel) {
  const double gain = std::pow(10.0, std::min(hundredthsOfDecibel, 0) / 2000.0);
  return static_cast<int>(std::lround(gain * SDL_MIX_MAXVOLUME));
}

// Holds the audio thread off the buffer while it lives; nothing to hold while the device is closed.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// The wave file's samples converted to the device format; nothing when it does not load.
std::optional<std::vector<std::uint8_t>> LoadConverted(const std::string& file,
                                                       const SdlWaveOutput::DeviceFormat& device) {
  SDL_AudioSpec source{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &source, &data, &length) == nullptr) return std::nullopt;
  const std::unique_ptr<Uint8, void (*)(Uint8*)> wave(data, SDL_FreeWAV);
  if (length > INT_MAX) return std::nullopt;
  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(source.format, source.channels, source.freq, device.sdlFormat,
                         static_cast<Uint8>(device.channels), device.rate),
      SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
  const int got = SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size()));
  if (got < 0) return std::nullopt;
  samples.resize(static_cast<std::size_t>(got));
  return samples;
}

}  // namespace

SdlWaveOutput::SdlWaveOutput() {
  silenceCheck_.setInterval(kSilenceCheckMs);
  QObject::connect(&silenceCheck_, &QTimer::timeout, [this] { CloseDeviceWhenSilent(); });
}

SdlWaveOutput::~SdlWaveOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlWaveOutput::Open() {
  if (open_) return true;
  // SDL would otherwise take SIGINT and SIGTERM for a quit event that nothing here reads, and the
  // program would no longer end on them.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  SilenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (!OpenDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  return true;
}

void SdlWaveOutput::Fill(void* buffer, std::uint8_t* stream, int length) {
  Buffer& b = *static_cast<Buffer*>(buffer);
  std::fill_n(stream, length, 0);
  std::size_t written = 0;
  const auto wanted = static_cast<std::size_t>(length);
  while (b.playing && written < wanted) {
    const std::size_t n = std::min(b.samples.size() - b.position, wanted - written);
    SDL_MixAudioFormat(stream + written, b.samples.data() + b.position, AUDIO_S16SYS,
                       static_cast<Uint32>(n), b.volume);
    written += n;
    b.position += n;
    if (b.position == b.samples.size()) {
      b.position = 0;
      b.playing = b.looping;
    }
  }
}

bool SdlWaveOutput::OpenDevice() {
  if (device_ != 0) return true;
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kDeviceChannels;
  wanted.samples = kChunkFrames;
  wanted.callback = &SdlWaveOutput::Fill;
  wanted.userdata = &buffer_;
  SDL_AudioSpec obtained{};
  // The device may keep its own rate, which sounds are converted to as they load; SDL converts
  // anything else, so the buffer is always 16-bit stereo.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  format_ = {obtained.freq, obtained.channels, obtained.format};
  SDL_PauseAudioDevice(device_, 0);
  silenceCheck_.start();
  return true;
}

void SdlWaveOutput::CloseDeviceWhenSilent() {
  if (device_ == 0 || Sounding()) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  silenceCheck_.stop();
}

std::optional<SdlWaveOutput::DeviceFormat> SdlWaveOutput::OpenFormat() const {
  if (device_ == 0) return std::nullopt;
  return format_;
}

bool SdlWaveOutput::Sounding() const {
  const DeviceLock lock(device_);
  return buffer_.playing;
}

bool SdlWaveOutput::Release() {
  Buffer dropped;
  {
    const DeviceLock lock(device_);
    std::swap(dropped, buffer_);
  }
  loaded_ = false;
  return true;
}

bool SdlWaveOutput::Play(const std::string& file, bool looping) {
  Release();
  if (!open_ || !OpenDevice()) return false;
  std::optional<std::vector<std::uint8_t>> samples = LoadConverted(file, format_);
  if (!samples) return false;
  Buffer sound{std::move(*samples), 0, false, looping, SDL_MIX_MAXVOLUME};
  sound.playing = !sound.samples.empty();
  {
    const DeviceLock lock(device_);
    std::swap(sound, buffer_);
  }
  loaded_ = true;
  return true;
}

// A stopped sound plays from its first sample when it plays again.
bool SdlWaveOutput::Stop() {
  const DeviceLock lock(device_);
  buffer_.playing = false;
  buffer_.position = 0;
  return true;
}

bool SdlWaveOutput::SetVolume(int hundredthsOfDecibel) {
  const DeviceLock lock(device_);
  if (loaded_) buffer_.volume = LinearVolume(hundredthsOfDecibel);
  return true;
}

}  // namespace platform
