#include "xml/document_encoding.h"

#include <algorithm>

namespace xml {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

struct WideStart {
  std::string_view bytes;
  pugi::xml_encoding encoding;
};
// The UTF-32 marks first: the little-endian one starts like the UTF-16 one.
constexpr WideStart kWideStarts[] = {
    {"\x00\x00\xFE\xFF"sv, pugi::encoding_utf32_be}, {"\xFF\xFE\x00\x00"sv, pugi::encoding_utf32_le},
    {"\xFE\xFF"sv, pugi::encoding_utf16_be},         {"\xFF\xFE"sv, pugi::encoding_utf16_le},
    {"\x00\x00\x00<"sv, pugi::encoding_utf32_be},    {"<\x00\x00\x00"sv, pugi::encoding_utf32_le},
    {"\x00<"sv, pugi::encoding_utf16_be},            {"<\x00"sv, pugi::encoding_utf16_le},
};

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// XML's grammar of encoding names. It also keeps out what iconv would read as options ("//IGNORE").
bool IsEncodingName(std::string_view name) {
  return !name.empty() && IsAsciiLetter(name[0]) && std::ranges::all_of(name, [](char c) {
           return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
         });
}

bool IsXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encoding named by the declaration at the start of text; UTF-8 without a declaration or without
// a name in it.
DocumentEncoding Declared(std::string_view text) {
  const DocumentEncoding utf8{.name = "UTF-8", .text = text};
  if (text.size() < 6 || !text.starts_with("<?xml") || !IsXmlSpace(text[5])) return utf8;
  const std::size_t end = text.find("?>");
  pugi::xml_document declaration;
  if (end == std::string_view::npos ||
      !declaration.load_buffer(text.data(), end + 2, pugi::parse_declaration | pugi::parse_fragment,
                               pugi::encoding_utf8)) {
    return {.error = ReadError::Malformed};
  }
  const pugi::xml_attribute name = declaration.first_child().attribute("encoding");
  if (!name) return utf8;
  if (!IsEncodingName(name.value())) return {.error = ReadError::UnknownEncoding};
  return {.name = name.value(), .text = text};
}

}  // namespace

DocumentEncoding FindEncoding(std::string_view bytes) {
  for (const WideStart& start : kWideStarts) {
    if (bytes.starts_with(start.bytes)) return {.wide = start.encoding, .text = bytes};
  }
  if (bytes.starts_with(kUtf8Mark)) return {.name = "UTF-8", .text = bytes.substr(kUtf8Mark.size())};
  return Declared(bytes);
}

}  // namespace xml
