/*
 * Reads the site's host and member key and keeps a value only if it passes its format check. The
 * two are checked separately, so a bad one stays empty without discarding the other.
 */
#include "client/site_settings.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "resources/ini_file.h"

namespace client {
namespace {

constexpr char kFileName[] = "site.ini";
constexpr char kSection[] = "site";
// Two short values; a file far larger is none the site wrote.
constexpr std::int64_t kMostFileBytes = 64 * 1024;
constexpr std::size_t kMaxHostName = 253;
constexpr std::size_t kMemberKeyLength = 8;

// Plain ASCII ranges keep the result independent of the locale.
bool IsLabelCharacter(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-';
}

bool IsHostName(std::string_view name) {
  if (name.empty() || name.size() > kMaxHostName) return false;
  // These tests refuse empty labels, as in ".a", "a." and "a..b".
  if (name.front() == '.' || name.back() == '.' || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char ch) { return ch == '.' || IsLabelCharacter(ch); });
}

bool IsPort(std::string_view port) {
  unsigned value = 0;
  // For an unsigned value from_chars takes no sign or leading space. "80x" stops before the end
  // and fails, and 70000 parses but is out of range.
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  return !port.empty() && error == std::errc() && end == port.data() + port.size() && value >= 1 &&
         value <= 65535;
}

}  // namespace

bool IsBareHost(std::string_view host) {
  const std::size_t colon = host.find(':');
  if (colon == std::string_view::npos) return IsHostName(host);
  // The split is at the first colon, so "a:80:1" leaves "80:1" as the port, which fails, as does
  // the empty port of "a:".
  return IsHostName(host.substr(0, colon)) && IsPort(host.substr(colon + 1));
}

bool IsMemberKey(std::string_view key) {
  return key.size() == kMemberKeyLength &&
         std::all_of(key.begin(), key.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
}

SiteSettings ReadSiteSettings(const std::filesystem::path& programFolder) {
  resources::classIniFile file(kMostFileBytes);
  file.INIFileName(programFolder / kFileName);
  std::vector<std::string> values = file.GetIniKeys(kSection, {"host", "memberKey"});
  SiteSettings settings;
  // The values are indexed in the order the keys were asked for.
  if (IsBareHost(values[0])) settings.host = std::move(values[0]);
  if (IsMemberKey(values[1])) settings.memberKey = std::move(values[1]);
  return settings;
}

}  // namespace client
