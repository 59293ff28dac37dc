/*
 * Reduces an announced address to a plain file name, or to an empty one, and places names in the
 * configuration folder.
 */
#include "match/config_file_name.h"

#include <algorithm>

namespace match {
namespace {

constexpr std::string_view kConfigFolder = "match";
constexpr std::string_view kExtension = ".xml";

bool IsStemCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool HasExtension(std::string_view name) {
  // A bare .xml is refused as well, since its stem would be empty.
  if (name.size() <= kExtension.size()) return false;
  return std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
                    [](char want, char c) { return want == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
}

}  // namespace

std::string ConfigFileName(std::string_view address) {
  std::string_view name = address.substr(address.rfind('/') + 1);  // npos + 1 is 0: the whole address
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (!HasExtension(name)) return {};
  const std::string_view stem = name.substr(0, name.size() - kExtension.size());
  // Dots are refused in the stem: files/Cup-1.XML gives Cup-1.XML, while a..b.xml gives an empty
  // name, as a.xml?v=1 already did at the extension.
  if (!std::all_of(stem.begin(), stem.end(), IsStemCharacter)) return {};
  return std::string(name);
}

std::filesystem::path ConfigFilePath(const std::filesystem::path& programFolder, const std::string& name) {
  // An absolute name would replace the folder in this join, so the name should be one
  // ConfigFileName has accepted.
  return ConfigFolder(programFolder) / name;
}

std::filesystem::path ConfigFolder(const std::filesystem::path& programFolder) {
  return programFolder / kConfigFolder;
}

}  // namespace match
