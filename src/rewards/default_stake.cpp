#include "rewards/default_stake.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/text/number_text.h"
#include "protocol/text_fields.h"
#include "resources/ini_document.h"
#include "resources/ini_file.h"
#include "rewards/stake_rules.h"

namespace rewards {
namespace {

constexpr char kSection[] = "user";
// More entries than any computer holds; a damaged count cannot make the search run for ever.
constexpr double kMostEntries = 32767;

std::filesystem::path UserInfoFile(const std::filesystem::path& programFolder) {
  return programFolder / "userinfo.ini";
}

struct Entries {
  int num = 0;
  std::optional<int> own;  // the login name's entry
};

Entries FindEntry(const resources::IniDocument& file, std::string_view loginNameGbk) {
  // One pass over the file: a file of many login names is read in linear time.
  const resources::IniDocument::SectionIndex user = file.IndexSection(kSection);
  const double num = std::nearbyint(platform::text::ReadLeadingNumber(user.Find("num").value_or("")));
  Entries entries{.num = static_cast<int>(std::clamp(std::isnan(num) ? 0.0 : num, 0.0, kMostEntries)), .own = {}};
  for (int i = 1; i <= entries.num; ++i) {
    if (user.Find(protocol::NumberedName("username", i)) == loginNameGbk) {
      entries.own = i;
      break;
    }
  }
  return entries;
}

}  // namespace

std::int16_t ReadDefaultStake(const std::filesystem::path& programFolder, std::string_view loginNameGbk) {
  const std::optional<std::string> text = resources::ReadIniText(UserInfoFile(programFolder));
  if (!text) return 1;
  const resources::IniDocument file = resources::IniDocument::Parse(*text);
  const Entries entries = FindEntry(file, loginNameGbk);
  if (!entries.own) return 1;
  const std::string chip = file.Find(kSection, protocol::NumberedName("chip", *entries.own)).value_or("");
  return DefaultStakeOf(platform::text::ReadLeadingNumber(chip));
}

bool SaveDefaultStake(const std::filesystem::path& programFolder, std::string_view loginNameGbk,
                      std::int16_t stake) {
  const std::filesystem::path path = UserInfoFile(programFolder);
  const std::optional<std::string> text = resources::ReadIniText(path);
  if (!text) return false;
  const Entries entries = FindEntry(resources::IniDocument::Parse(*text), loginNameGbk);
  resources::classIniFile file;
  file.INIFileName(path);
  const std::string value = std::to_string(stake);
  if (entries.own) return file.WriteIniKey(kSection, protocol::NumberedName("chip", *entries.own), value);
  const std::string k = std::to_string(entries.num + 1);
  return file.WriteIniKeys(kSection, {{"num", k}, {"username" + k, std::string(loginNameGbk)}, {"chip" + k, value}});
}

}  // namespace rewards
