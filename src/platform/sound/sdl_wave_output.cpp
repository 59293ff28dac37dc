#include "platform/sound/sdl_wave_output.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kChunkFrames = 1024;
// The one mixer channel: a new sound always takes it over.
constexpr int kChannel = 0;
constexpr int kSilenceCheckMs = 2000;

// Hundredths of a decibel (0 full, negative quieter) to the mixer's linear 0..MIX_MAX_VOLUME.
int LinearVolume(int hundredthsOfDecibel) {
  const double gain = std::pow(10.0, std::min(hundredthsOfDecibel, 0) / 2000.0);
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

}  // namespace

void SdlWaveOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

SdlWaveOutput::SdlWaveOutput() {
  silenceCheck_.setInterval(kSilenceCheckMs);
  QObject::connect(&silenceCheck_, &QTimer::timeout, [this] { CloseDeviceWhenSilent(); });
}

SdlWaveOutput::~SdlWaveOutput() {
  Release();
  if (deviceOpen_) Mix_CloseAudio();
  if (open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlWaveOutput::Open() {
  if (open_) return true;
  // SDL would catch SIGINT and SIGTERM for quit events nobody reads, and the program could no
  // longer be ended by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (!OpenDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  return true;
}

bool SdlWaveOutput::OpenDevice() {
  if (deviceOpen_) return true;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kDeviceChannels, kChunkFrames) != 0) return false;
  Mix_AllocateChannels(1);
  deviceOpen_ = true;
  silenceCheck_.start();
  return true;
}

void SdlWaveOutput::CloseDeviceWhenSilent() {
  if (!deviceOpen_ || Mix_Playing(kChannel) > 0) return;
  Mix_CloseAudio();
  deviceOpen_ = false;
  silenceCheck_.stop();
}

bool SdlWaveOutput::Release() {
  if (sound_) {
    if (deviceOpen_) Mix_HaltChannel(kChannel);
    sound_.reset();
  }
  return true;
}

bool SdlWaveOutput::Play(const std::string& file, bool looping) {
  Release();
  if (!open_ || !OpenDevice()) return false;
  std::unique_ptr<Mix_Chunk, ChunkDeleter> sound(Mix_LoadWAV(file.c_str()));
  if (!sound) return false;
  if (Mix_PlayChannel(kChannel, sound.get(), looping ? -1 : 0) < 0) return false;
  sound_ = std::move(sound);
  return true;
}

// A halted channel starts its next sound from the first sample, so halting is stop and rewind.
bool SdlWaveOutput::Stop() {
  if (sound_ && deviceOpen_) Mix_HaltChannel(kChannel);
  return true;
}

bool SdlWaveOutput::SetVolume(int hundredthsOfDecibel) {
  if (sound_) Mix_VolumeChunk(sound_.get(), LinearVolume(hundredthsOfDecibel));
  return true;
}

}  // namespace platform
