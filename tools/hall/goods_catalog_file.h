#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace hall {

// The goods the demo deals in: cigarettes (id 3, the stakes) and the tournament entry certificate
// (id 4), priced for the site.
inline constexpr int kCigarettePrice = 200;
// Their pictures' file names in the pictures' web folder, without the ".gif" the table adds.
inline constexpr std::array<std::string_view, 2> kGoodsPictureNames{"smoke", "ticket"};

// Writes the goods catalogue of a site, "site<siteNumber>/iteminfo.xml" below the base folder, in
// GBK, naming the pictures' web folder. An empty error when written; else what failed.
std::string WriteGoodsCatalog(const std::filesystem::path& baseFolder, int siteNumber,
                              std::string_view pictureAddress);

}  // namespace hall
