#pragma once

#include <filesystem>
#include <string>

namespace hall {

// The game's own folder inside a hall folder; the hall's shared folder "common" is its sibling.
inline constexpr char kGameFolderName[] = "pelsa";

struct LaidOutHall {
  bool done = false;
  std::string error;                   // when not done: what failed, for the user
  std::filesystem::path tableProgram;  // the copy of the table program in the game folder
};

// Lays out a hall folder for the demo, as the table finds its files: the sound folders of
// "common" with short generated wave files under the names the table plays, the game folder with
// the rules and the quick phrases (GBK rule.ini and chat.ini), a site.ini naming the pictures' web
// host as the host of the site's pages, a copy of the table program with the modules built beside it
// (the table's program folder is the folder of its executable), and the goods catalogue of the site
// naming the pictures' web folder. Existing files are replaced.
LaidOutHall LayOutHallFolder(const std::filesystem::path& hallFolder, const std::filesystem::path& tableProgram,
                             int siteNumber, const std::string& pictureAddress);

}  // namespace hall
