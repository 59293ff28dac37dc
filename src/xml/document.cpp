/*
 * Turns raw bytes into a read-only tree and looks up elements and attributes in it. ReadDocument
 * checks the size, has FindEncoding judge the first bytes, then parses by one of three paths: wide
 * text as it stands, UTF-8 after a check in place, other encodings after conversion. A failure
 * gives a Document with an error and no tree, whose Root is an empty Element, and lookups on that
 * yield nothing. Elements and index keys point into the tree, so the Document must outlive them.
 */
#include "xml/document.h"

#include <pugixml.hpp>

#include "platform/text/iconv/iconv_converter.h"
#include "xml/document_encoding.h"

namespace xml {
namespace {

// The tree of a document in the given encoding; null when it is not well-formed or has no root.
// pugixml expands no entity but the five built-in ones and leaves a document type unread.
std::unique_ptr<pugi::xml_document> Parse(std::string_view bytes, pugi::xml_encoding encoding) {
  auto tree = std::make_unique<pugi::xml_document>();
  if (!tree->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, encoding) || !tree->document_element()) {
    return nullptr;
  }
  return tree;
}

// Whether the bytes are UTF-8 as iconv takes it: no overlong form, no surrogate, nothing above
// U+10FFFF, no cut character.
bool IsUtf8(std::string_view bytes) {
  // Unsigned, because plain char may be signed and bytes from 0x80 up would then compare as
  // negative.
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    int trail = 0;
    unsigned char low = 0x80;  // the range of the first trail byte
    unsigned char high = 0xBF;
    // C0 and C1 are left out: they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2;
      // E0 9F BF would be an overlong U+07FF, and ED A0 80 the surrogate U+D800.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3;
      if (lead == 0xF0) low = 0x90;
      // F4 90 80 80 would be U+110000, one past the last code point.
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The length is tested before p[1] is read: a lead with two trail bytes and only 2 bytes left
    // gives 2 <= 2, a cut character.
    if (end - p <= trail || p[1] < low || p[1] > high) return false;
    for (int k = 2; k <= trail; ++k) {
      if (p[k] < 0x80 || p[k] > 0xBF) return false;
    }
    p += trail + 1;
  }
  return true;
}

bool NamesUtf8(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return upper == "UTF-8" || upper == "UTF8";
}

}  // namespace

Element Element::Child(std::string_view name) const {
  if (!node_) return {};
  for (const pugi::xml_node child : pugi::xml_node(node_).children()) {
    if (child.type() == pugi::node_element && child.name() == name) return Element(child.internal_object());
  }
  return {};
}

ChildIndex::ChildIndex(Element parent) {
  if (!parent) return;
  for (const pugi::xml_node child : pugi::xml_node(parent.node_).children()) {
    // try_emplace keeps the first of several children with one name, as Element::Child does.
    if (child.type() == pugi::node_element) first_.try_emplace(child.name(), Element(child.internal_object()));
  }
}

Element ChildIndex::Child(std::string_view name) const {
  const auto found = first_.find(name);
  return found == first_.end() ? Element() : found->second;
}

std::optional<std::string_view> Element::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (const pugi::xml_attribute attribute : pugi::xml_node(node_).attributes()) {
    // An attribute present but empty gives an empty view, not nullopt.
    if (attribute.name() == name) return attribute.value();
  }
  return std::nullopt;
}

Document::Document(std::unique_ptr<pugi::xml_document> tree, ReadError error)
    : tree_(std::move(tree)), error_(error) {}
// Defined here because the header only declares pugi::xml_document, and unique_ptr needs the whole
// type to delete it.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Element Document::Root() const {
  return tree_ ? Element(tree_->document_element().internal_object()) : Element();
}

Document ReadDocument(std::string_view bytes, std::size_t maxBytes) {
  using platform::text::Utf8Conversion;
  if (bytes.size() > maxBytes) return Document(nullptr, ReadError::TooLarge);
  const DocumentEncoding encoding = FindEncoding(bytes);
  if (encoding.error != ReadError::None) return Document(nullptr, encoding.error);
  std::unique_ptr<pugi::xml_document> tree;
  if (encoding.wide != pugi::encoding_utf8) {
    tree = Parse(encoding.text, encoding.wide);
  } else if (NamesUtf8(encoding.name)) {
    // Most files are UTF-8 already: checked in place, not converted.
    if (!IsUtf8(encoding.text)) return Document(nullptr, ReadError::InvalidBytes);
    tree = Parse(encoding.text, pugi::encoding_utf8);
  } else {
    const Utf8Conversion utf8 = platform::text::ConvertToUtf8(encoding.text, encoding.name.c_str());
    if (utf8.status == Utf8Conversion::Status::UnknownEncoding) return Document(nullptr, ReadError::UnknownEncoding);
    if (utf8.status == Utf8Conversion::Status::InvalidBytes) return Document(nullptr, ReadError::InvalidBytes);
    // load_buffer copies the text into the tree, so utf8 may end with this block.
    tree = Parse(utf8.text, pugi::encoding_utf8);
  }
  if (!tree) return Document(nullptr, ReadError::Malformed);
  return Document(std::move(tree), ReadError::None);
}

}  // namespace xml
