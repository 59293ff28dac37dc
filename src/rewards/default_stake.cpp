#include "rewards/default_stake.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/number_text.h"
#include "protocol/text_fields.h"
#include "resources/ini_file.h"
#include "resources/ini_text.h"
#include "rewards/stake_rules.h"

namespace rewards {
namespace {

constexpr char kSection[] = "user";
// More entries than any computer holds; a damaged count cannot make the search run for ever.
constexpr int kMostEntries = 32767;
// The table writes one entry per login name, about 1.3 MB at the most entries. A file several times
// that is none the table wrote: it is neither parsed nor rewritten.
constexpr std::int64_t kMostFileBytes = 4 * 1024 * 1024;

std::filesystem::path UserInfoFile(const std::filesystem::path& programFolder) {
  return programFolder / "userinfo.ini";
}

// The number of a "username<n>" key as the file spells it, n in 1..kMostEntries written without
// leading zeros; 0 for another key.
int UserNumberOf(std::string_view key) {
  constexpr std::string_view kPrefix = "username";
  if (key.size() <= kPrefix.size() || !resources::IniKeyIs(key.substr(0, kPrefix.size()), kPrefix)) return 0;
  const std::string_view digits = key.substr(kPrefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0') return 0;
  return n >= 1 && n <= kMostEntries ? n : 0;
}

struct Entries {
  int num = 0;
  std::optional<int> own;  // the login name's entry
};

// One pass over the section in place, keeping nothing of the file, with the profile rules of Find:
// keys matched without case, the first of two equal keys counts.
Entries FindEntry(std::string_view text, std::string_view loginNameGbk) {
  std::optional<std::string_view> num;
  std::vector<bool> seen(kMostEntries + 1);
  std::vector<int> matches;  // entries naming the login name, among them some past "num"
  resources::VisitIniKeys(text, kSection, [&](std::string_view key, std::string_view value) {
    if (!num && resources::IniKeyIs(key, "num")) num = value;
    const int n = UserNumberOf(key);
    if (n > 0 && !seen[n]) {
      seen[n] = true;
      if (value == loginNameGbk) matches.push_back(n);
    }
    return true;
  });
  const double count = std::nearbyint(platform::text::ReadLeadingNumber(num.value_or("")));
  Entries entries{
      .num = static_cast<int>(std::clamp(std::isnan(count) ? 0.0 : count, 0.0, double(kMostEntries))),
      .own = {}};
  for (const int n : matches) {
    if (n <= entries.num && (!entries.own || n < *entries.own)) entries.own = n;
  }
  return entries;
}

std::optional<std::string_view> FindChip(std::string_view text, int entry) {
  const std::string name = protocol::NumberedName("chip", entry);
  std::optional<std::string_view> chip;
  resources::VisitIniKeys(text, kSection, [&](std::string_view key, std::string_view value) {
    if (resources::IniKeyIs(key, name)) chip = value;
    return !chip;
  });
  return chip;
}

}  // namespace

std::int16_t ReadDefaultStake(const std::filesystem::path& programFolder, std::string_view loginNameGbk) {
  const std::optional<std::string> text = resources::ReadIniText(UserInfoFile(programFolder), kMostFileBytes);
  if (!text) return 1;
  const Entries entries = FindEntry(*text, loginNameGbk);
  if (!entries.own) return 1;
  return DefaultStakeOf(platform::text::ReadLeadingNumber(FindChip(*text, *entries.own).value_or("")));
}

bool SaveDefaultStake(const std::filesystem::path& programFolder, std::string_view loginNameGbk,
                      std::int16_t stake) {
  const std::filesystem::path path = UserInfoFile(programFolder);
  const std::optional<std::string> text = resources::ReadIniText(path, kMostFileBytes);
  if (!text) return false;
  const Entries entries = FindEntry(*text, loginNameGbk);
  // A file grown past the bound since is not rewritten either.
  resources::classIniFile file(kMostFileBytes);
  file.INIFileName(path);
  const std::string value = std::to_string(stake);
  if (entries.own) return file.WriteIniKey(kSection, protocol::NumberedName("chip", *entries.own), value);
  const std::string k = std::to_string(entries.num + 1);
  return file.WriteIniKeys(kSection, {{"num", k}, {"username" + k, std::string(loginNameGbk)}, {"chip" + k, value}});
}

}  // namespace rewards
