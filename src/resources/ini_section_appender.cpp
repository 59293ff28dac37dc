#include "resources/ini_section_appender.h"

#include <QFile>
#include <system_error>

#include "resources/ini_document.h"
#include "resources/ini_file.h"

namespace resources {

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
  const Stamp stamp = StampOf(path);
  const std::optional<std::string> text = ReadIniText(path);
  if (!text) return false;
  const IniDocument doc = IniDocument::Parse(*text);
  for (std::string& name : doc.SectionMatchNames()) sections_.insert(std::move(name));
  needsLineEnd_ = !text->empty() && text->back() != '\n' && text->back() != '\r';
  needsBlankLine_ = doc.EndsWithText();
  path_ = path;
  known_ = stamp;
  return true;
}

bool IniSectionAppender::Append(const std::filesystem::path& path, std::string_view section,
                                const Entries& entries) {
  IniDocument added;
  for (const auto& [key, value] : entries) added.Set(section, key, value);
  std::string text;
  if (needsLineEnd_) text += "\r\n";
  if (needsBlankLine_) text += "\r\n";
  text += added.Serialize();

  // One write of the whole section; one cut short (a full disk) is taken back, so the file holds
  // the section whole or not at all.
  const Stamp before = StampOf(path);
  QFile file(QFile::decodeName(path.c_str()));
  const bool written =
      file.open(QIODevice::WriteOnly | QIODevice::Append) &&
      file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
      file.flush();
  file.close();
  if (!written) {
    std::error_code error;
    if (before.exists) {
      std::filesystem::resize_file(path, before.size, error);
    } else {
      std::filesystem::remove(path, error);
    }
    known_.reset();
    return false;
  }
  sections_.insert(IniDocument::MatchName(section));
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
  classIniFile file;
  file.INIFileName(path);
  // The rewrite changes how the file ends: the next write reads it again.
  known_.reset();
  return file.WriteIniKeys(section, entries);
}

}  // namespace resources
