/*
 * Splits INI text into lines and reads a line as a section header or as a key with its value.
 * NormalName prepares names for matching; Folded and NamesEqual then disregard ASCII case. Walks
 * that look for letters or brackets step over GBK pairs, whose second byte can equal either. Trim,
 * SectionName, ParseKeyLine and Lines return views into the text they are given.
 */
#include "resources/ini_syntax.h"

#include <algorithm>

#include "platform/text/gbk_bytes.h"

namespace resources::ini_syntax {
namespace {

bool IsLeadByte(char c) {
  return platform::text::IsLeadByte(static_cast<unsigned char>(c));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// As Folded(a) == Folded(b), without building either.
bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Pairs must match exactly, since folding a second byte would turn one character into another.
    if (IsLeadByte(a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
  }
  return true;
}

std::string WithoutLineBreaks(std::string_view s) {
  std::string out(s);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

std::string NormalName(std::string_view name) {
  // Line breaks become blanks first, so Trim removes them at the ends as well.
  return std::string(Trim(WithoutLineBreaks(name)));
}

std::string Folded(std::string_view name) {
  std::string out(name);
  for (size_t i = 0; i < out.size(); ++i) {
    if (IsLeadByte(out[i]) && i + 1 < out.size())
      ++i;
    else
      out[i] = FoldAscii(out[i]);
  }
  return out;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  // The last ']' closes the header: "[a]b]" names "a]b", and text after it is ignored.
  std::optional<size_t> close;
  for (size_t i = 1; i < t.size(); ++i) {
    if (IsLeadByte(t[i]))
      ++i;
    else if (t[i] == ']')
      close = i;
  }
  if (!close) return std::nullopt;
  return Trim(t.substr(1, *close - 1));
}

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  // A plain search is enough: '=' is 0x3D, and second bytes of GBK characters start at 0x40.
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return KeyLine{t, {}};
  return KeyLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

bool Lines::Next(std::string_view& line) {
  // A final line break opens no further line: "a\r\n" moves start_ to 3, the size, and yields just
  // "a".
  if (start_ >= text_.size()) return false;
  // A plain walk: find_first_of tries each byte against the set, several times slower.
  size_t end = start_;
  while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  line = text_.substr(start_, end - start_);
  start_ = end + 1;
  if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++start_;
  return true;
}

}  // namespace resources::ini_syntax
