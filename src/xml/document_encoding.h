#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "xml/document.h"

namespace xml {

// What the first bytes of a document say of its encoding.
struct DocumentEncoding {
  ReadError error = ReadError::None;  // UnknownEncoding or Malformed: the document is refused
  // UTF-16 or UTF-32, which pugixml reads as the bytes stand; encoding_utf8: `text` is converted from `name`.
  pugi::xml_encoding wide = pugi::encoding_utf8;
  std::string name{};
  std::string_view text{};  // the bytes after a UTF-8 byte-order mark
};

// As XML finds it: a byte-order mark, else the code units of the first "<" for UTF-16 and UTF-32,
// else the encoding the declaration names, UTF-8 without one. A mark outranks the declaration.
DocumentEncoding FindEncoding(std::string_view bytes);

}  // namespace xml
