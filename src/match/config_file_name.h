#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace match {

// The configuration file's name from its download address: the last "/"-separated part, blanks
// trimmed. Only a name of letters, digits, "_" and "-" that ends in ".xml" (in any letter case) is
// taken; any other gives an empty name.
std::string ConfigFileName(std::string_view address);

// Where the configuration file of that name lies: a folder of its own below the program folder, which
// holds nothing else, so an announced address can never name the program or a file it reads for
// other ends.
std::filesystem::path ConfigFilePath(const std::filesystem::path& programFolder, const std::string& name);
std::filesystem::path ConfigFolder(const std::filesystem::path& programFolder);

}  // namespace match
