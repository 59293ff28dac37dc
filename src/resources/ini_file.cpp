#include "resources/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <functional>
#include <optional>

#include "resources/ini_document.h"

namespace resources {
namespace {

QString QtPath(const std::filesystem::path& path) {
  return QFile::decodeName(path.c_str());
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  QSaveFile file(QtPath(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
  }
  return file.commit();
}

// Reads the file, applies the change and writes the file back when the change reports one.
bool Edit(const std::filesystem::path& path, std::int64_t maxBytes, const std::function<bool(IniDocument&)>& change) {
  if (path.empty()) return false;
  const auto text = ReadBoundedIniText(path, maxBytes).text;
  if (!text) return false;
  IniDocument doc = IniDocument::Parse(*text);
  if (!change(doc)) return true;
  return WriteText(path, doc.Serialize());
}

}  // namespace

BoundedIniText ReadBoundedIniText(const std::filesystem::path& path, std::int64_t maxBytes) {
  QFile file(QtPath(path));
  if (!file.exists()) return {std::string(), false};
  if (!file.open(QIODevice::ReadOnly)) return {};
  if (file.size() > maxBytes) return {std::nullopt, true};
  std::string text;
  char chunk[64 * 1024];
  for (;;) {
    const std::int64_t room = maxBytes - static_cast<std::int64_t>(text.size());
    const qint64 got = file.read(chunk, room < qint64(sizeof chunk) ? room + 1 : qint64(sizeof chunk));
    if (got < 0) return {};
    if (got == 0) return {std::move(text), false};
    text.append(chunk, static_cast<std::size_t>(got));
    if (static_cast<std::int64_t>(text.size()) > maxBytes) return {std::nullopt, true};
  }
}

std::optional<std::string> ReadIniText(const std::filesystem::path& path) {
  return ReadBoundedIniText(path, kAnyIniSize).text;
}

bool classIniFile::WriteIniKey(std::string_view strSection, std::string_view strKey,
                               std::string_view strValue) {
  if (!IniDocument::ReadsBack(strSection, strKey, strValue)) return false;
  return Edit(iniFileName_, maxBytes_, [&](IniDocument& doc) { return doc.Set(strSection, strKey, strValue); });
}

std::string classIniFile::GetIniKey(std::string_view strSection, std::string_view strKey) const {
  return GetIniKeys(strSection, {std::string(strKey)}).front();
}

bool classIniFile::WriteIniKeys(std::string_view strSection,
                                const std::vector<std::pair<std::string, std::string>>& entries) {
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
  std::vector<std::string> values(keys.size());
  if (iniFileName_.empty()) return values;
  const auto text = ReadBoundedIniText(iniFileName_, maxBytes_).text;
  if (!text) return values;
  const IniDocument doc = IniDocument::Parse(*text);
  for (std::size_t i = 0; i < keys.size(); ++i) values[i] = ReadIniValue(doc, strSection, keys[i]);
  return values;
}

bool classIniFile::DelIniKey(std::string_view SectionName, std::string_view KeyWord) {
  return Edit(iniFileName_, maxBytes_, [&](IniDocument& doc) { return doc.DeleteKey(SectionName, KeyWord); });
}

bool classIniFile::DelIniSec(std::string_view SectionName) {
  return Edit(iniFileName_, maxBytes_, [&](IniDocument& doc) { return doc.DeleteSection(SectionName); });
}

}  // namespace resources
