#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace rewards {

// The default stake of each login name that committed one on this computer, in "userinfo.ini" of
// the program folder (section "user": "num" entries of "username<i>" and "chip<i>", GBK). A login
// name matches only exactly.

// A file larger than 4 MiB, several times the largest the table writes, is not parsed: the log says
// so, every login name reads as without an entry, and no save rewrites it.

// The remembered stake held to 1..32767; 1 without a file or an entry.
std::int16_t ReadDefaultStake(const std::filesystem::path& programFolder, std::string_view loginNameGbk);
// Updates the login name's entry, or appends one; false when the file could not be read whole or
// written.
bool SaveDefaultStake(const std::filesystem::path& programFolder, std::string_view loginNameGbk,
                      std::int16_t stake);

}  // namespace rewards
