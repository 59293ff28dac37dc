/*
 * Reads and changes an INI file in whole-file passes, keeping none of its text between calls. The
 * writing and deleting methods hand Edit a change to apply to the parsed document, and Edit saves
 * only when that change returns true. Reads go through GetIniKeys, which looks up its keys in a
 * single section. A missing file counts as empty text, so a write can start one, whereas a file
 * that cannot be read stops the edit.
 */
#include "resources/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <functional>
#include <optional>

#include "platform/regular_file.h"
#include "resources/ini_document.h"
#include "resources/ini_text.h"

namespace resources {
namespace {

QString QtPath(const std::filesystem::path& path) {
  return QFile::decodeName(path.c_str());
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  QSaveFile file(QtPath(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    // After cancelWriting, commit returns false and the old file stays in place.
    file.cancelWriting();
  }
  return file.commit();
}

// Reads the file, applies the change and writes the file back when the change reports one.
bool Edit(const std::filesystem::path& path, std::int64_t maxBytes, const std::function<bool(IniDocument&)>& change) {
  if (path.empty()) return false;
  const auto text = ReadIniText(path, maxBytes);
  if (!text) return false;
  IniDocument doc = IniDocument::Parse(*text);
  // No change is a success, as when the key to delete is not there, and the file is not rewritten.
  if (!change(doc)) return true;
  return WriteText(path, doc.Serialize());
}

}  // namespace

std::optional<std::string> ReadIniText(const std::filesystem::path& path, std::int64_t maxBytes) {
  platform::FileRead read = platform::ReadRegularFileSayingWhy(path, maxBytes);
  if (read.outcome == platform::FileReadOutcome::kRead) return std::move(read.bytes);
  if (read.outcome == platform::FileReadOutcome::kMissing) return std::string();
  return std::nullopt;
}

bool classIniFile::WriteIniKey(std::string_view strSection, std::string_view strKey,
                               std::string_view strValue) {
  // Has to come before Edit, which would take a refusal by Set for "nothing to change" and return
  // true.
  if (!IniDocument::ReadsBack(strSection, strKey, strValue)) return false;
  return Edit(iniFileName_, maxBytes_, [&](IniDocument& doc) { return doc.Set(strSection, strKey, strValue); });
}

std::string classIniFile::GetIniKey(std::string_view strSection, std::string_view strKey) const {
  // front() always has an element: one key gives one value, even when the file cannot be read.
  return GetIniKeys(strSection, {std::string(strKey)}).front();
}

bool classIniFile::WriteIniKeys(std::string_view strSection,
                                const std::vector<std::pair<std::string, std::string>>& entries) {
  // The entries are all checked before the first is set, so one bad entry keeps the others out of
  // the file too.
  for (const auto& [key, value] : entries) {
    if (!IniDocument::ReadsBack(strSection, key, value)) return false;
  }
  return Edit(iniFileName_, maxBytes_, [&](IniDocument& doc) {
    for (const auto& [key, value] : entries) doc.Set(strSection, key, value);
    return !entries.empty();
  });
}

std::vector<std::string> classIniFile::GetIniKeys(std::string_view strSection,
                                                  const std::vector<std::string>& keys) const {
  // Starts as one empty string per key; the early returns and keys not found leave them so.
  std::vector<std::string> values(keys.size());
  if (iniFileName_.empty()) return values;
  const auto text = ReadIniText(iniFileName_, maxBytes_);
  if (!text) return values;
  const IniSectionIndex section(*text, strSection);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (const auto found = section.Find(keys[i])) values[i] = IniValueAsRead(*found);
  }
  return values;
}

bool classIniFile::DelIniKey(std::string_view SectionName, std::string_view KeyWord) {
  return Edit(iniFileName_, maxBytes_, [&](IniDocument& doc) { return doc.DeleteKey(SectionName, KeyWord); });
}

bool classIniFile::DelIniSec(std::string_view SectionName) {
  return Edit(iniFileName_, maxBytes_, [&](IniDocument& doc) { return doc.DeleteSection(SectionName); });
}

}  // namespace resources
