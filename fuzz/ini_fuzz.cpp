/*
 * Edits an INI document with operations drawn from the input and aborts when a result contradicts
 * the document's own rules. The first string becomes the document; each round then takes a
 * section, a key and one operation: read, set, delete the key or delete the section. After every
 * round the text must still survive being written and parsed again.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "resources/ini_document.h"

namespace {

using resources::IniDocument;

void Require(bool holds) {
  if (!holds) std::abort();
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A name that cannot be taken for other syntax: printable ASCII without brackets, '=' and ';'.
// Such names are never refused.
bool IsPlainName(std::string_view name) {
  // An empty name passes too, so Set may not refuse it.
  return std::ranges::all_of(name, [](char c) {
    return c == ' ' || c == '\t' || (c > ' ' && c < 0x7F && c != '[' && c != ']' && c != '=' && c != ';');
  });
}

// Writing the text out and reading it back changes nothing.
void RequireStableText(const IniDocument& doc) {
  const std::string text = doc.Serialize();
  // Compares two written texts, not the input, so the first parse may still normalise what it was
  // given.
  Require(IniDocument::Parse(text).Serialize() == text);
  Require(resources::IniEndsWithText(text) == doc.EndsWithText());
}

void RequireReadable(const IniDocument& doc, std::string_view section, std::string_view key) {
  // The text read in place answers as the document does.
  const std::string text = doc.Serialize();
  Require(resources::IniSectionIndex(text, section).Find(key) == doc.Find(section, key));
  const std::string value = resources::ReadIniValue(doc, section, key);
  Require(value.size() <= resources::kMaxIniValueBytes);
  Require(value.find('\0') == std::string::npos);
  if (!doc.Find(section, key)) Require(value.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  IniDocument doc = IniDocument::Parse(in.ConsumeRandomLengthString(4096));
  RequireStableText(doc);

  // Each round takes at least one byte while any remain, so the loop ends.
  while (in.remaining_bytes() > 0) {
    const std::string section = in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(24);
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:
        RequireReadable(doc, section, key);
        break;
      case 1: {
        std::string value = in.ConsumeRandomLengthString(64);
        const std::string before = doc.Serialize();
        const bool set = doc.Set(section, key, value);
        Require(set == IniDocument::ReadsBack(section, key, value));
        // A refusal is allowed only when the section or the key is not plain.
        Require(set || !(IsPlainName(section) && IsPlainName(key)));
        if (!set) {
          Require(doc.Serialize() == before);
          break;
        }
        // Line breaks become blanks before the trim, so "a\nb" must read back as "a b" and "x\n"
        // as "x".
        std::ranges::replace_if(
            value, [](char c) { return c == '\r' || c == '\n'; }, ' ');
        Require(doc.Find(section, key) == std::string(TrimBlanks(value)));
        break;
      }
      case 2:
        doc.DeleteKey(section, key);
        Require(!doc.Find(section, key));
        break;
      case 3:
        doc.DeleteSection(section);
        Require(!doc.Find(section, key));
        // The second call must return false: the first may leave nothing of that name behind.
        Require(!doc.DeleteSection(section));
        break;
    }
    RequireStableText(doc);
  }
  return 0;
}
