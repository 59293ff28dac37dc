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

}  // namespace

Element Element::Child(std::string_view name) const {
  if (!node_) return {};
  for (const pugi::xml_node child : pugi::xml_node(node_).children()) {
    if (child.type() == pugi::node_element && child.name() == name) return Element(child.internal_object());
  }
  return {};
}

std::optional<std::string_view> Element::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (const pugi::xml_attribute attribute : pugi::xml_node(node_).attributes()) {
    if (attribute.name() == name) return attribute.value();
  }
  return std::nullopt;
}

Document::Document(std::unique_ptr<pugi::xml_document> tree, ReadError error)
    : tree_(std::move(tree)), error_(error) {}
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
  } else {
    const Utf8Conversion utf8 = platform::text::ConvertToUtf8(encoding.text, encoding.name.c_str());
    if (utf8.status == Utf8Conversion::Status::UnknownEncoding) return Document(nullptr, ReadError::UnknownEncoding);
    if (utf8.status == Utf8Conversion::Status::InvalidBytes) return Document(nullptr, ReadError::InvalidBytes);
    tree = Parse(utf8.text, pugi::encoding_utf8);
  }
  if (!tree) return Document(nullptr, ReadError::Malformed);
  return Document(std::move(tree), ReadError::None);
}

}  // namespace xml
