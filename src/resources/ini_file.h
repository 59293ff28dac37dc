#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace resources {

inline constexpr std::int64_t kAnyIniSize = std::numeric_limits<std::int64_t>::max();

// A file's bytes as ReadIniText reads them, within a bound.
struct BoundedIniText {
  std::optional<std::string> text;
  bool tooLarge = false;  // the file holds more than the bound: text is nullopt
};
// The file's bytes when it holds at most maxBytes. Its size is looked at before any byte is read, and
// no more than maxBytes + 1 bytes are read, so a file that grows meanwhile is refused too.
BoundedIniText ReadBoundedIniText(const std::filesystem::path& path, std::int64_t maxBytes);
// The file's bytes; "" for a missing file, nullopt when it exists but cannot be read, so that a
// write never replaces a file it could not read.
std::optional<std::string> ReadIniText(const std::filesystem::path& path);

// One INI file, named anew by every call; no handle is kept. Sections, keys and values are GBK
// bytes. Writes replace the file in one step (a temporary file renamed over it), so a crash leaves
// either the old or the new file. The write operations return whether the file holds the change;
// the delete operations also return true when there was nothing to delete. A key or section that
// would not read back (see IniDocument::ReadsBack) is refused and the file left as it was.
class classIniFile {
 public:
  void INIFileName(std::filesystem::path New_IniPath) { iniFileName_ = std::move(New_IniPath); }
  const std::filesystem::path& INIFileName() const { return iniFileName_; }
  // A file larger than this is neither read nor written: reads give "" and writes fail.
  void MaxBytes(std::int64_t maxBytes) { maxBytes_ = maxBytes; }

  bool WriteIniKey(std::string_view strSection, std::string_view strKey, std::string_view strValue);
  // At most 1023 bytes; "" when the file, the section or the key is missing or unreadable.
  std::string GetIniKey(std::string_view strSection, std::string_view strKey) const;
  // Many keys of one section in one read and one write: the file changes only when every entry
  // would read back.
  bool WriteIniKeys(std::string_view strSection,
                    const std::vector<std::pair<std::string, std::string>>& entries);
  // The values of many keys of one section, read as GetIniKey reads each.
  std::vector<std::string> GetIniKeys(std::string_view strSection,
                                      const std::vector<std::string>& keys) const;
  bool DelIniKey(std::string_view SectionName, std::string_view KeyWord);
  bool DelIniSec(std::string_view SectionName);

 private:
  std::filesystem::path iniFileName_;
  std::int64_t maxBytes_ = kAnyIniSize;
};

}  // namespace resources
