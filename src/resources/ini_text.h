#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reads of an INI text in place, with the rules of IniDocument: no line is copied, so a large file
// costs one pass and no more memory than the one section an index holds.
namespace resources {

// Calls visit with the key and value, blanks around each removed, of every key line of the first
// section named section, in file order, until it returns false. The views point into the text.
void VisitIniKeys(std::string_view text, std::string_view section,
                  const std::function<bool(std::string_view key, std::string_view value)>& visit);
// Whether a key as visited is the one named, as IniDocument::Find matches keys.
bool IniKeyIs(std::string_view visitedKey, std::string_view name);

// One section's keys, read in one pass for many lookups of it; each answers as IniDocument::Find
// does. It points into the text, which must outlive it.
class IniSectionIndex {
 public:
  // Empty when the section is missing.
  IniSectionIndex(std::string_view text, std::string_view section);
  std::optional<std::string_view> Find(std::string_view key) const;

 private:
  std::unordered_map<std::string, std::string_view> values_;  // by the keys' MatchName
};

// The MatchName (IniDocument::MatchName) of every section header, in file order.
std::vector<std::string> IniSectionMatchNames(std::string_view text);
// Whether the last line holds more than blanks: a section added after it is set apart by a blank line.
bool IniEndsWithText(std::string_view text);

// The longest value a read gives back; longer values are cut to their first bytes.
constexpr size_t kMaxIniValueBytes = 1023;
// A found value as a profile read gives it: at most kMaxIniValueBytes, NUL bytes and surrounding
// blanks removed.
std::string IniValueAsRead(std::string_view value);

}  // namespace resources
