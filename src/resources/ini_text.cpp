/*
 * Scans an INI text line by line through the ini_syntax grammar. VisitIniKeys walks one section,
 * and IniSectionIndex builds on it by storing the views it hands over. Names asked for go through
 * NormalName first, because NamesEqual expects its second argument in that form.
 */
#include "resources/ini_text.h"

#include "resources/ini_syntax.h"

namespace resources {

using ini_syntax::Lines;

void VisitIniKeys(std::string_view text, std::string_view section,
                  const std::function<bool(std::string_view key, std::string_view value)>& visit) {
  const std::string name = ini_syntax::NormalName(section);
  bool inSection = false;
  std::string_view line;
  for (Lines lines(text); lines.Next(line);) {
    if (const auto header = ini_syntax::SectionName(line)) {
      // Only the first section of the name is read.
      if (inSection) return;
      // Lines ahead of the matching header, also those before any header, are passed over because
      // inSection is still false.
      inSection = ini_syntax::NamesEqual(*header, name);
    } else if (inSection) {
      const auto key = ini_syntax::ParseKeyLine(line);
      if (key && !visit(key->key, key->value)) return;
    }
  }
}

bool IniKeyIs(std::string_view visitedKey, std::string_view name) {
  return ini_syntax::NamesEqual(visitedKey, ini_syntax::NormalName(name));
}

IniSectionIndex::IniSectionIndex(std::string_view text, std::string_view section) {
  VisitIniKeys(text, section, [this](std::string_view key, std::string_view value) {
    // The first of two equal keys is the one Find gives.
    values_.try_emplace(ini_syntax::Folded(key), value);
    return true;
  });
}

std::optional<std::string_view> IniSectionIndex::Find(std::string_view key) const {
  // Must fold as the constructor does or nothing matches.
  const auto it = values_.find(ini_syntax::Folded(ini_syntax::NormalName(key)));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> IniSectionMatchNames(std::string_view text) {
  std::vector<std::string> names;
  std::string_view line;
  for (Lines lines(text); lines.Next(line);) {
    if (const auto name = ini_syntax::SectionName(line)) names.push_back(ini_syntax::Folded(*name));
  }
  return names;
}

bool IniEndsWithText(std::string_view text) {
  std::string_view line;
  std::string_view last;
  // A text without lines leaves last empty, so the answer is false.
  for (Lines lines(text); lines.Next(line);) last = line;
  return !ini_syntax::Trim(last).empty();
}

std::string IniValueAsRead(std::string_view value) {
  // The cut comes first: NULs and blanks count towards the limit, so a long value may come back
  // shorter than it.
  std::string read(value.substr(0, kMaxIniValueBytes));
  std::erase(read, '\0');
  return std::string(ini_syntax::Trim(read));
}

}  // namespace resources
