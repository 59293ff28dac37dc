/*
 * Adds sections to a growing INI file, working from a remembered picture of it: its stamp, its
 * section names and how it ends. WriteSection compares the stamp with the file on disk and calls
 * Scan when they differ. It then appends a new section or leaves an existing one to classIniFile.
 * Resetting known_ marks the picture as outdated and forces a scan at the next write.
 */
#include "resources/ini_section_appender.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/regular_file.h"
#include "platform/unique_fd.h"
#include "resources/ini_document.h"
#include "resources/ini_file.h"
#include "resources/ini_text.h"

namespace resources {

// A file whose size or time cannot be had gives the default stamp, so two looks at a missing file
// compare equal.
IniSectionAppender::Stamp IniSectionAppender::StampOf(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return {};
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
  if (error) return {};
  return {true, size, written};
}

bool IniSectionAppender::Scan(const std::filesystem::path& path) {
  known_.reset();
  sections_.clear();
  // Taken before the text is read, so the stamp does not describe a later state than the one
  // scanned.
  const Stamp stamp = StampOf(path);
  const std::optional<std::string> text = ReadIniText(path, maxBytes_);
  if (!text) return false;
  for (std::string& name : IniSectionMatchNames(*text)) sections_.insert(std::move(name));
  needsLineEnd_ = !text->empty() && text->back() != '\n' && text->back() != '\r';
  needsBlankLine_ = IniEndsWithText(*text);
  path_ = path;
  known_ = stamp;
  return true;
}

bool IniSectionAppender::Append(const std::filesystem::path& path, std::string_view section,
                                const Entries& entries) {
  IniDocument added;
  // The result of Set can be ignored because WriteSection has already checked each entry with
  // ReadsBack. Going through a document also merges repeated keys: the last value wins.
  for (const auto& [key, value] : entries) added.Set(section, key, value);
  std::string text;
  // After "x=1" without a line break both are added: the first ends that line, the second makes
  // the blank line before the header. After "x=1" with its line break only the second is needed.
  if (needsLineEnd_) text += "\r\n";
  if (needsBlankLine_) text += "\r\n";
  text += added.Serialize();

  // One write of the whole section; one cut short (a full disk) is taken back, so the file holds
  // the section whole or not at all.
  const bool existed = StampOf(path).exists;
  std::string why;
  const platform::UniqueFd file(platform::OpenRegularFileToAppend(path, why));
  struct stat before {};
  // The length found here serves both the size limit and the cut back after a short write.
  if (file.get() >= 0 && ::fstat(file.get(), &before) != 0) {
    why = std::strerror(errno);
  } else if (file.get() >= 0 && before.st_size + static_cast<std::int64_t>(text.size()) > maxBytes_) {
    why = "a section more would take it past " + std::to_string(maxBytes_) + " bytes";
  }
  if (!why.empty()) {
    std::fprintf(stderr, "%s: %s is left as it is: %s\n", program_invocation_short_name, path.c_str(),
                 why.c_str());
    known_.reset();
    return false;
  }
  if (::write(file.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    std::error_code error;
    // A file that was there returns to its old length; one created by this append is removed.
    if (existed) {
      std::filesystem::resize_file(path, static_cast<std::uintmax_t>(before.st_size), error);
    } else {
      std::filesystem::remove(path, error);
    }
    known_.reset();
    return false;
  }
  sections_.insert(IniDocument::MatchName(section));
  // Serialize ends the last key line with CRLF, so the file now ends in a finished line that holds
  // text.
  needsLineEnd_ = false;
  needsBlankLine_ = true;
  known_ = StampOf(path);
  return true;
}

bool IniSectionAppender::WriteSection(const std::filesystem::path& path, std::string_view section,
                                      const Entries& entries) {
  if (path.empty()) return false;
  for (const auto& [key, value] : entries) {
    if (!IniDocument::ReadsBack(section, key, value)) return false;
  }
  if (entries.empty()) return true;
  if ((path != path_ || !known_ || StampOf(path) != *known_) && !Scan(path)) return false;
  if (!sections_.contains(IniDocument::MatchName(section))) return Append(path, section, entries);
  classIniFile file(maxBytes_);
  file.INIFileName(path);
  // The rewrite changes how the file ends: the next write reads it again.
  known_.reset();
  return file.WriteIniKeys(section, entries);
}

}  // namespace resources
