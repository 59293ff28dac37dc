#include "resources/ini_document.h"

#include <algorithm>

#include "platform/text/gbk_bytes.h"

namespace resources {
namespace {

// The second byte of a GBK double-byte character may be an ASCII letter or bracket, so it is never
// folded or taken for syntax.
bool IsLeadByte(char c) {
  return platform::text::IsLeadByte(static_cast<unsigned char>(c));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// As Folded(a) == Folded(b), without building either.
bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (IsLeadByte(a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
  }
  return true;
}

// A line break inside a name or value becomes a blank: it could otherwise start a key or section.
std::string WithoutLineBreaks(std::string_view s) {
  std::string out(s);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

std::string NormalName(std::string_view name) {
  return std::string(Trim(WithoutLineBreaks(name)));
}

// The names given here are normal already: only the letters are folded.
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

// "[name]" with blanks allowed around the line and the name; the last ']' closes it.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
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

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// "key=value"; a line without '=' is a key without value. Blank lines and ';' comments are not keys.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return KeyLine{t, {}};
  return KeyLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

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
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    doc.lines_.emplace_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) doc.lines_.emplace_back(bytes.substr(start));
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

IniDocument::SectionIndex IniDocument::IndexSection(std::string_view section) const {
  SectionIndex index;
  const auto range = FindSection(section);
  if (!range) return index;
  index.values_.reserve(range->end - range->header);
  for (size_t i = range->header + 1; i < range->end; ++i) {
    // The first of two equal keys is the one Find gives.
    if (const auto line = ParseKeyLine(lines_[i])) index.values_.try_emplace(Folded(line->key), line->value);
  }
  return index;
}

std::optional<std::string_view> IniDocument::SectionIndex::Find(std::string_view key) const {
  const auto it = values_.find(MatchName(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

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
  size_t insertAt = range->header + 1;
  for (size_t i = range->header + 1; i < range->end; ++i) {
    const auto line = ParseKeyLine(lines_[i]);
    if (line && NamesEqual(line->key, name)) {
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

std::vector<std::string> IniDocument::SectionMatchNames() const {
  std::vector<std::string> names;
  for (const std::string& line : lines_) {
    if (const auto name = SectionName(line)) names.push_back(Folded(*name));
  }
  return names;
}

bool IniDocument::EndsWithText() const {
  return !lines_.empty() && !Trim(lines_.back()).empty();
}

std::string ReadIniValue(const IniDocument& doc, std::string_view section, std::string_view key) {
  const auto found = doc.Find(section, key);
  if (!found) return "";
  std::string value = found->substr(0, kMaxIniValueBytes);
  std::erase(value, '\0');
  return std::string(Trim(value));
}

}  // namespace resources
