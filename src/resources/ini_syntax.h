#pragma once

#include <optional>
#include <string>
#include <string_view>

// The line grammar of an INI text that the document and the in-place reads share. Texts are GBK
// bytes: the second byte of a double-byte character may be an ASCII letter or bracket, so it is never
// folded or taken for syntax.
namespace resources::ini_syntax {

std::string_view Trim(std::string_view s);
// Whether two names match: the first as the file spells it, the second normal (NormalName).
bool NamesEqual(std::string_view a, std::string_view b);
// A line break becomes a blank: inside a name or value it could otherwise start a key or section.
std::string WithoutLineBreaks(std::string_view s);
// A name as it is asked for: line breaks as blanks, blanks around it dropped.
std::string NormalName(std::string_view name);
// A normal name with its ASCII letters folded.
std::string Folded(std::string_view name);

// "[name]" with blanks allowed around the line and the name; the last ']' closes it.
std::optional<std::string_view> SectionName(std::string_view line);

struct KeyLine {
  std::string_view key;
  std::string_view value;
};
// "key=value"; a line without '=' is a key without value. Blank lines and ';' comments are not keys.
std::optional<KeyLine> ParseKeyLine(std::string_view line);

// The lines of a text, split at LF, CRLF or a lone CR, as views into it. A last line without a line
// end is a line; an empty text has none.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t start_ = 0;
};

}  // namespace resources::ini_syntax
