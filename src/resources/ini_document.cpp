/*
 * Keeps an INI file as a flat list of lines and parses them again at each lookup or edit.
 * FindSection turns a name into a range of line positions, which Find, Set and DeleteKey then
 * search with ParseKeyLine. Inserting or erasing lines shifts those positions, so a range holds
 * only until the next such change. Lines an edit does not touch keep their text, while Serialize
 * gives them all the same line end.
 */
#include "resources/ini_document.h"

#include <algorithm>

#include "resources/ini_syntax.h"
#include "resources/ini_text.h"

namespace resources {
namespace {

using ini_syntax::Folded;
using ini_syntax::NamesEqual;
using ini_syntax::NormalName;
using ini_syntax::ParseKeyLine;
using ini_syntax::SectionName;
using ini_syntax::Trim;
using ini_syntax::WithoutLineBreaks;

std::string HeaderLine(std::string_view name) {
  // Built in place: "[" + std::string(name) draws a false -Wrestrict from GCC 12 at -O3.
  std::string header;
  header.reserve(name.size() + 2);
  header += '[';
  header += name;
  header += ']';
  return header;
}

std::string KeyLineText(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + WithoutLineBreaks(value);
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  std::string_view line;
  // Each line is copied, so the document does not need bytes to live on after Parse.
  for (ini_syntax::Lines lines(bytes); lines.Next(line);) doc.lines_.emplace_back(line);
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

// A section runs up to the next header of whatever name, blank lines and comments included. For
// the lines "[a]", "x=1", "", "[b]" the range of "a" is {0, 3}.
std::optional<IniDocument::SectionRange> IniDocument::FindSection(std::string_view section) const {
  const std::string name = NormalName(section);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const auto found = SectionName(lines_[i]);
    if (!found || !NamesEqual(*found, name)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const std::string name = NormalName(key);
  for (size_t i = range->header + 1; i < range->end; ++i) {
    const auto line = ParseKeyLine(lines_[i]);
    if (line && NamesEqual(line->key, name)) return std::string(line->value);
  }
  return std::nullopt;
}

// Builds the lines Set would write and parses them again. The value matters too: key "[x" with
// value "1" reads back, but with value "y]" the line "[x=y]" is a section header.
bool IniDocument::ReadsBack(std::string_view section, std::string_view key, std::string_view value) {
  const std::string sectionName = NormalName(section);
  const std::string header = HeaderLine(sectionName);
  const auto headerName = SectionName(header);
  if (!headerName || *headerName != sectionName) return false;
  const std::string name = NormalName(key);
  const std::string line = KeyLineText(name, value);
  if (SectionName(line)) return false;
  const auto parsed = ParseKeyLine(line);
  return parsed && parsed->key == name;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (!ReadsBack(section, key, value)) return false;
  const std::string name = NormalName(key);
  const auto range = FindSection(section);
  if (!range) {
    if (EndsWithText()) lines_.emplace_back();
    lines_.push_back(HeaderLine(NormalName(section)));
    lines_.push_back(KeyLineText(name, value));
    return true;
  }
  // A new key goes after the last line that is not blank, so blank lines before the next header
  // stay there. In "[a]", "x=1", "", "[b]" it is inserted at 2, right below "x=1".
  size_t insertAt = range->header + 1;
  for (size_t i = range->header + 1; i < range->end; ++i) {
    const auto line = ParseKeyLine(lines_[i]);
    if (line && NamesEqual(line->key, name)) {
      // line->key views the text being replaced; KeyLineText has built its own string before the
      // assignment overwrites it.
      lines_[i] = KeyLineText(line->key, value);  // the file's spelling of the key stays
      return true;
    }
    if (!Trim(lines_[i]).empty()) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(insertAt), KeyLineText(name, value));
  return true;
}

bool IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  const auto range = FindSection(section);
  if (!range) return false;
  const std::string name = NormalName(key);
  const auto first = lines_.begin() + static_cast<ptrdiff_t>(range->header + 1);
  const auto last = lines_.begin() + static_cast<ptrdiff_t>(range->end);
  // Drops each line of the key within this section, not just the first, since a remaining
  // duplicate would become the value Find returns.
  const auto kept = std::remove_if(first, last, [&](const std::string& text) {
    const auto line = ParseKeyLine(text);
    return line && NamesEqual(line->key, name);
  });
  if (kept == last) return false;
  lines_.erase(kept, last);
  return true;
}

bool IniDocument::DeleteSection(std::string_view section) {
  bool removed = false;
  // Searches again after each erase, because positions have shifted and a later section of the
  // same name would otherwise take the place of the removed one.
  while (const auto range = FindSection(section)) {
    lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<ptrdiff_t>(range->end));
    removed = true;
  }
  return removed;
}

std::string IniDocument::MatchName(std::string_view name) {
  return Folded(NormalName(name));
}

bool IniDocument::EndsWithText() const {
  return !lines_.empty() && !Trim(lines_.back()).empty();
}

std::string ReadIniValue(const IniDocument& doc, std::string_view section, std::string_view key) {
  const auto found = doc.Find(section, key);
  return found ? IniValueAsRead(*found) : "";
}

}  // namespace resources
