#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ini_text.h"

namespace resources {

// The text of one INI file, edited the way the Windows profile functions do: sections and keys
// match without regard to ASCII case, blanks around names and values do not count, and the first
// section of a name is the one read and written. Texts are GBK bytes and pass through untouched;
// lines that are neither sections nor keys (comments, blank lines) are kept as they are.
class IniDocument {
 public:
  // Reads LF, CRLF or lone CR line ends.
  static IniDocument Parse(std::string_view bytes);
  // Every line ends with CRLF.
  std::string Serialize() const;

  // The value of the key, blanks around it removed; nullopt when section or key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // Creates the section and the key when missing. Line breaks in the names and the value are
  // written as blanks, so a value can never start a line of its own. An entry that would not read
  // back is refused: false, and nothing changes.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  // Whether the written entry would be found again under its section and key: false for a key
  // that reads as a section header or a comment, a key holding '=', or a section name whose
  // closing ']' would be taken for the second byte of a GBK character.
  static bool ReadsBack(std::string_view section, std::string_view key, std::string_view value);
  // Both return whether anything was removed.
  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);

  // A section or key name as it is matched: blanks around it dropped, line breaks as blanks, ASCII
  // letters outside double-byte characters folded. Two names match when these are equal.
  static std::string MatchName(std::string_view name);
  // Whether the last line holds more than blanks: a section added after it is set apart by a blank
  // line.
  bool EndsWithText() const;

 private:
  struct SectionRange {
    size_t header;
    size_t end;  // one past its last line
  };
  std::optional<SectionRange> FindSection(std::string_view section) const;

  std::vector<std::string> lines_;
};

// A value as a profile read gives it: at most kMaxIniValueBytes, NUL bytes and surrounding blanks
// removed, "" when the section or key is missing.
std::string ReadIniValue(const IniDocument& doc, std::string_view section, std::string_view key);

}  // namespace resources
