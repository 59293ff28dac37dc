#pragma once

#include <array>
#include <string>
#include <string_view>

#include "protocol/user_record.h"

namespace resources {

// Where the sounds live. Every folder ends in "/"; the files sit in the hall's shared folder
// "common", one level above the program folder.
struct SoundPaths {
  // Elements 1 to 6: background music (looped), four sounds nothing plays, the countdown warning.
  std::array<std::string, 7> SoundFiles;
  // Card and play effects and the seat voices.
  std::string PkSoundDir;
  // Voices of received quick phrases.
  std::string RegionSoundDir;
  // The table's own announcements, the deal among them.
  std::string VoiceSoundDir;
};

void InitSoundPaths(SoundPaths& paths, std::string_view programFolder);

// The path of the file name inside folder, or "" (a path that plays nothing) when the name could
// reach outside it. Names that come from other players go through here.
std::string SoundFileIn(std::string_view folder, std::string_view name);

// True when every character is an ASCII letter or digit (an empty text too): the parts of a sound
// file name that come from outside.
bool LettersAndDigits(std::string_view text);

// A seat's voice file in folder: "v" & voiceSet & voiceVariant & sex & voiceNo & suffix, the two
// byte fields in decimal. "" (a path that plays nothing) when a voice name of the seat's record is
// not letters and digits alone.
std::string SeatVoiceFile(std::string_view folder, const protocol::UserRecord& seat, std::string_view suffix);

}  // namespace resources
