#include "rewards/default_stake.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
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
// The table writes one entry per login name, about 1.3 MB at the most entries. A file several times
// that is none the table wrote: it is neither parsed nor rewritten.
constexpr std::int64_t kMostFileBytes = 4 * 1024 * 1024;

std::filesystem::path UserInfoFile(const std::filesystem::path& programFolder) {
  return programFolder / "userinfo.ini";
}

// The file's bytes; nullopt for one that cannot be read or is too large, which the log names.
std::optional<std::string> ReadUserInfo(const std::filesystem::path& file) {
  resources::BoundedIniText read = resources::ReadBoundedIniText(file, kMostFileBytes);
  if (read.tooLarge) {
    std::fprintf(stderr,
                 "%s: %s is larger than %lld bytes, more than the table writes: it is left unread and "
                 "unchanged, and every login name's default stake is 1\n",
                 program_invocation_short_name, file.c_str(), static_cast<long long>(kMostFileBytes));
  }
  return std::move(read.text);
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
  const std::optional<std::string> text = ReadUserInfo(UserInfoFile(programFolder));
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
  const std::optional<std::string> text = ReadUserInfo(path);
  if (!text) return false;
  const Entries entries = FindEntry(resources::IniDocument::Parse(*text), loginNameGbk);
  resources::classIniFile file;
  file.INIFileName(path);
  file.MaxBytes(kMostFileBytes);  // a file grown past the bound since is not rewritten either
  const std::string value = std::to_string(stake);
  if (entries.own) return file.WriteIniKey(kSection, protocol::NumberedName("chip", *entries.own), value);
  const std::string k = std::to_string(entries.num + 1);
  return file.WriteIniKeys(kSection, {{"num", k}, {"username" + k, std::string(loginNameGbk)}, {"chip" + k, value}});
}

}  // namespace rewards
