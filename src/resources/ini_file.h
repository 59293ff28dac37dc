#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace resources {

// The bytes of a settings file the table reads: "" for a missing file; nullopt for one refused or
// unreadable, which standard error then names with the reason: one that is not a regular file (a
// FIFO, a device, a directory, or a link to one), one past maxBytes, one that cannot be read. The
// file is opened without ever waiting and its kind and size are checked before any byte is read. A
// reader takes nullopt for a missing file; a writer never replaces a file it could not read.
std::optional<std::string> ReadIniText(const std::filesystem::path& path, std::int64_t maxBytes);

// One INI file, named anew by every call; no handle is kept. Sections, keys and values are GBK
// bytes. Writes replace the file in one step (a temporary file renamed over it), so a crash leaves
// either the old or the new file. The write operations return whether the file holds the change;
// the delete operations also return true when there was nothing to delete. A key or section that
// would not read back (see IniDocument::ReadsBack) is refused and the file left as it was.
class classIniFile {
 public:
  // A file larger than maxBytes, well above what the table writes into it, is neither read nor
  // written: reads give "" and writes fail. Every file has its own.
  explicit classIniFile(std::int64_t maxBytes) : maxBytes_(maxBytes) {}

  void INIFileName(std::filesystem::path New_IniPath) { iniFileName_ = std::move(New_IniPath); }
  const std::filesystem::path& INIFileName() const { return iniFileName_; }

  bool WriteIniKey(std::string_view strSection, std::string_view strKey, std::string_view strValue);
  // At most 1023 bytes; "" when the file, the section or the key is missing or unreadable.
  std::string GetIniKey(std::string_view strSection, std::string_view strKey) const;
  // Many keys of one section in one read and one write: the file changes only when every entry
  // would read back.
  bool WriteIniKeys(std::string_view strSection,
                    const std::vector<std::pair<std::string, std::string>>& entries);
  // The values of many keys of one section, read as GetIniKey reads each, in one read of the file
  // that keeps nothing of it afterwards.
  std::vector<std::string> GetIniKeys(std::string_view strSection,
                                      const std::vector<std::string>& keys) const;
  bool DelIniKey(std::string_view SectionName, std::string_view KeyWord);
  bool DelIniSec(std::string_view SectionName);

 private:
  std::filesystem::path iniFileName_;
  std::int64_t maxBytes_;
};

}  // namespace resources
