/*
 * Builds the paths of sound files from the program folder and from file names. InitSoundPaths ends
 * its folders with a slash, and SoundFileIn relies on that because it adds no separator.
 * SeatVoiceFile composes a name and passes it through SoundFileIn; both give an empty string for a
 * name they reject.
 */
#include "resources/sound_paths.h"

#include <algorithm>
#include <cstdint>

namespace resources {
namespace {

constexpr std::string_view kMusicFiles[] = {"majiang.wav", "dapai.wav", "qupai.wav",
                                            "xipai.wav",   "zhise.wav", "tishi.wav"};

}  // namespace

// Compares ASCII ranges, so the locale has no influence. An empty text passes.
bool LettersAndDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  });
}

void InitSoundPaths(SoundPaths& paths, std::string_view programFolder) {
  while (programFolder.ends_with('/')) programFolder.remove_suffix(1);
  const std::string common = std::string(programFolder) + "/../common/";
  for (size_t i = 0; i < std::size(kMusicFiles); ++i) {
    // Numbering starts at 1, so majiang.wav is element 1.
    paths.SoundFiles[i + 1] = common + "music/" + std::string(kMusicFiles[i]);
  }
  paths.PkSoundDir = common + "pk/";
  paths.RegionSoundDir = common + "tianjin/";
  paths.VoiceSoundDir = common + "voices/";
}

std::string SoundFileIn(std::string_view folder, std::string_view name) {
  // The explicit length 2 keeps the NUL in the search set; without it the literal would end at the
  // slash.
  const bool plainName = !name.empty() && name != "." && name != ".." &&
                         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
  if (!plainName) return {};
  return std::string(folder) + std::string(name);
}

std::string SeatVoiceFile(std::string_view folder, const protocol::UserRecord& seat, std::string_view suffix) {
  if (!LettersAndDigits(seat.voiceSet) || !LettersAndDigits(seat.voiceVariant)) return {};
  // Set "a", variant "2", sex 1, voice 3 and suffix ".wav" give "va213.wav".
  const std::string name = "v" + seat.voiceSet + seat.voiceVariant +
                           std::to_string(static_cast<std::uint8_t>(seat.sex)) +
                           std::to_string(static_cast<std::uint8_t>(seat.voiceNo)) + std::string(suffix);
  return SoundFileIn(folder, name);
}

}  // namespace resources
