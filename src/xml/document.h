#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

// Reads XML files of outside origin (the tournament configuration, the goods catalogue, the jade
// tasks): bytes in, a read-only document out, every text as UTF-8. A document is read whole before
// anything of it is looked at, and one that cannot be read has no root element.
namespace xml {

// Files the program reads are far smaller; the cap bounds what a broken or hostile file costs.
constexpr std::size_t kDefaultMaxBytes = 4 * 1024 * 1024;

enum class ReadError {
  None,
  TooLarge,         // more bytes than the cap: refused whole, never cut
  UnknownEncoding,  // a declared encoding that is no encoding name or that iconv does not know
  InvalidBytes,     // bytes that are no text of the document's encoding
  Malformed,        // not well-formed XML, or no root element
};

// An element of a document, or nothing. Valid while its document lives.
class Element {
 public:
  Element() = default;

  explicit operator bool() const { return node_ != nullptr; }
  // The first child element of exactly this name, or nothing.
  Element Child(std::string_view name) const;
  // The value of the attribute of exactly this name, entities decoded; nothing when it is absent.
  std::optional<std::string_view> Attribute(std::string_view name) const;

 private:
  friend class Document;
  friend class ChildIndex;
  explicit Element(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

// The first child element of each name of one element, gathered in one pass, for a reader that
// looks up many names in a long list of children.
class ChildIndex {
 public:
  explicit ChildIndex(Element parent);
  // The same element as parent.Child(name).
  Element Child(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, Element> first_;  // names live in the document
};

class Document {
 public:
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  // The root element; nothing when the document could not be read.
  Element Root() const;
  ReadError Error() const { return error_; }

 private:
  friend Document ReadDocument(std::string_view bytes, std::size_t maxBytes);
  Document(std::unique_ptr<pugi::xml_document> tree, ReadError error);

  std::unique_ptr<pugi::xml_document> tree_;  // set only when read
  ReadError error_;
};

// Reads a document: UTF-8, UTF-16 and UTF-32 known by a byte-order mark or by the code units of its
// first "<"; otherwise the encoding its declaration names (UTF-8 without one), converted to UTF-8
// first. Only the five built-in entities and character references are expanded.
Document ReadDocument(std::string_view bytes, std::size_t maxBytes = kDefaultMaxBytes);

}  // namespace xml
