#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hall {

// The goods the demo deals in: cigarettes (id 3, the stakes) and the tournament entry certificate
// (id 4), priced for the site.
inline constexpr int kCigarettePrice = 200;

// Writes the goods catalogue of a site, "site<siteNumber>/iteminfo.xml" below the base folder, in
// GBK, naming the pictures' web folder. An empty error when written; else what failed.
std::string WriteGoodsCatalog(const std::filesystem::path& baseFolder, int siteNumber,
                              std::string_view pictureAddress);

}  // namespace hall
