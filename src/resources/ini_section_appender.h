#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace resources {

// Writes whole sections into an INI file that grows by one section at a time, such as a record
// with a section per event. A section the file does not hold yet is added at its end, without
// reading or rewriting what is before it, so a write costs the same however long the file is.
// The names of the file's sections are kept here: read once, and read again only when the file
// changed since this object last wrote it. A section the file holds already is changed in place
// through classIniFile, as before. An append that fails (a full disk) is taken back, the file cut
// to its length before it; one cut off by the process's end leaves the earlier sections whole.
class IniSectionAppender {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  // The file is read and written as classIniFile(maxBytes) reads and writes it, and no append takes
  // it past maxBytes.
  explicit IniSectionAppender(std::int64_t maxBytes) : maxBytes_(maxBytes) {}

  // The file afterwards reads as after classIniFile::WriteIniKeys with the same arguments, and the
  // result is the same.
  bool WriteSection(const std::filesystem::path& path, std::string_view section, const Entries& entries);

 private:
  struct Stamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const std::filesystem::path& path);
  // Reads the file's section names and how it ends; false when it cannot be read.
  bool Scan(const std::filesystem::path& path);
  bool Append(const std::filesystem::path& path, std::string_view section, const Entries& entries);

  std::int64_t maxBytes_;
  std::filesystem::path path_;
  std::optional<Stamp> known_;  // the file as it was scanned or last written here
  std::unordered_set<std::string> sections_;
  bool needsLineEnd_ = false;    // the last line has no line break
  bool needsBlankLine_ = false;  // the last line holds text
};

}  // namespace resources
