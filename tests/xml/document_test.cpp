/*
 * Checks that ReadDocument either turns a whole byte string into a tree of UTF-8 text or refuses
 * it with an error and no root. Two tables of named cases cover the encodings it accepts and the
 * input it rejects, and the case name is printed when one fails. The remaining tests cover the
 * size cap, entity handling, lookup by name and moving a document while an element of it is still
 * held.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "xml/document.h"

namespace {

using namespace std::string_literals;
using xml::ReadDocument;
using xml::ReadError;

// The value of the root's attribute, "(absent)" when there is none, "(no root)" when unread.
std::string RootAttribute(const xml::Document& doc, std::string_view name) {
  // The bracketed words keep an unread document and a missing attribute apart from an attribute
  // that is present but empty.
  if (!doc.Root()) return "(no root)";
  return std::string(doc.Root().Attribute(name).value_or("(absent)"));
}

// The bytes of a UTF-16 text, with a byte-order mark first when asked.
std::string Utf16(std::u16string_view text, bool bigEndian, bool mark) {
  std::string bytes;
  // The mark goes through the same byte split as the text, so it comes out as FF FE in
  // little-endian order and FE FF in big-endian order.
  for (const char16_t unit : mark ? u"\uFEFF"s + std::u16string(text) : std::u16string(text)) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    // For 中, U+4E2D, the high byte is 4E and the low byte 2D, so little-endian order writes 2D 4E.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The declared name does not tell the byte order, so the reader has to find it from the mark or,
// without one, from the first bytes.
constexpr std::u16string_view kUtf16Document = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><r na=\"中文赛\"/>";

TEST(XmlDocument, ReadsEachEncodingAsUtf8) {
  struct Case {
    const char* name;
    // The literals hold no zero byte, so they convert whole. The UTF-16 texts are full of zero
    // bytes and come from Utf16 as strings that carry their length.
    std::string bytes;
    std::string na;
  };
  // The expected value is UTF-8 whatever came in: the six GBK bytes D6 D0 CE C4 C8 FC become the
  // nine bytes of 中文赛, and the single E9 of ISO-8859-1 becomes the two bytes of é.
  const Case kCases[] = {
      {"UTF-8 without a declaration", "<r na=\"中文赛\"/>", "中文赛"},
      {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r na=\"中文赛\"/>", "中文赛"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF<r na=\"中文赛\"/>", "中文赛"},
      {"four-byte UTF-8 up to U+10FFFF, declared in lower case",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><r na=\"\xF0\x9F\x8F\x86\xF4\x8F\xBF\xBF\"/>",
       "\xF0\x9F\x8F\x86\xF4\x8F\xBF\xBF"},
      {"GBK declared", "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<r na=\"\xD6\xD0\xCE\xC4\xC8\xFC\"/>", "中文赛"},
      {"gb2312 in single quotes", "<?xml version='1.0' encoding='gb2312' standalone='yes'?><r na='\xD6\xD0\xCE\xC4\xC8\xFC'/>",
       "中文赛"},
      {"ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r na=\"caf\xE9\"/>", "café"},
      {"UTF-16 little-endian with a mark", Utf16(kUtf16Document, false, true), "中文赛"},
      {"UTF-16 big-endian with a mark", Utf16(kUtf16Document, true, true), "中文赛"},
      {"UTF-16 little-endian without a mark", Utf16(kUtf16Document, false, false), "中文赛"},
  };
  for (const Case& c : kCases) {
    const xml::Document doc = ReadDocument(c.bytes);
    EXPECT_EQ(doc.Error(), ReadError::None) << c.name;
    EXPECT_EQ(RootAttribute(doc, "na"), c.na) << c.name;
  }
}

TEST(XmlDocument, RefusesWhatItCannotReadWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    // UnknownEncoding stands for a declared name the reader does not take, InvalidBytes for bytes
    // that do not fit the encoding in force, and Malformed for text that decodes but is not a
    // complete document.
    ReadError error;
  };
  // Several cases sit right at a limit. F4 90 80 80 would be U+110000, one past the last
  // character; ED A0 80 would be the surrogate U+D800; C0 AF and E0 80 AF are longer spellings of
  // a plain slash. D6 D0 is valid GBK but not UTF-8, so it shows which encoding won. The character
  // cut after a complete root element shows that the bytes behind the root are checked too. An
  // iconv suffix such as //IGNORE must be refused, as it would drop bad bytes silently.
  const Case kCases[] = {
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-tolvek\"?><r/>", ReadError::UnknownEncoding},
      {"iconv options in the name", "<?xml version=\"1.0\" encoding=\"GBK//IGNORE\"?><r/>", ReadError::UnknownEncoding},
      {"empty encoding name", "<?xml version=\"1.0\" encoding=\"\"?><r/>", ReadError::UnknownEncoding},
      {"GBK without a declaration", "<r na=\"\xD6\xD0\"/>", ReadError::InvalidBytes},
      {"a GBK lead byte without its trail", "<?xml version=\"1.0\" encoding=\"GBK\"?><r na=\"\xD6\"/>",
       ReadError::InvalidBytes},
      {"a UTF-8 mark outranks the declaration",
       "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GBK\"?><r na=\"\xD6\xD0\"/>", ReadError::InvalidBytes},
      {"a cut UTF-8 character", "<r na=\"\xE4\xB8\"/>", ReadError::InvalidBytes},
      {"a UTF-8 character cut at the end", "<r/>\xE4\xB8", ReadError::InvalidBytes},
      {"an overlong UTF-8 form", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r na=\"\xC0\xAF\"/>",
       ReadError::InvalidBytes},
      {"an overlong three-byte form", "<r na=\"\xE0\x80\xAF\"/>", ReadError::InvalidBytes},
      {"a UTF-16 surrogate in UTF-8", "<r na=\"\xED\xA0\x80\"/>", ReadError::InvalidBytes},
      {"a character above U+10FFFF", "<r na=\"\xF4\x90\x80\x80\"/>", ReadError::InvalidBytes},
      {"a stray trail byte", "<r na=\"\x80\"/>", ReadError::InvalidBytes},
      {"nothing", "", ReadError::Malformed},
      {"blanks", " \n ", ReadError::Malformed},
      {"a declaration alone", "<?xml version=\"1.0\"?>", ReadError::Malformed},
      {"an unended declaration", "<?xml version=\"1.0\" encoding=\"GBK\"<r/>", ReadError::Malformed},
      {"plain text", "tournaments", ReadError::Malformed},
      {"an unclosed element", "<r><m1 id=\"1\"/>", ReadError::Malformed},
      {"crossed end tags", "<r><m1></r></m1>", ReadError::Malformed},
      {"an unquoted attribute", "<r n=2/>", ReadError::Malformed},
      {"UTF-16 unclosed", Utf16(u"<r na=\"x\">", false, true), ReadError::Malformed},
  };
  for (const Case& c : kCases) {
    const xml::Document doc = ReadDocument(c.bytes);
    EXPECT_EQ(doc.Error(), c.error) << c.name;
    // Some of these break only after elements were read, such as the unclosed one after m1, yet no
    // partial tree may be handed out.
    EXPECT_FALSE(doc.Root()) << c.name;
  }
}

TEST(XmlDocument, TheCapCountsTheBytesAsTheyCome) {
  // The GBK document grows by half when converted: the cap still counts its own bytes.
  for (const std::string& bytes : {"<r na=\"x\">    </r>"s,
                                   "<?xml version=\"1.0\" encoding=\"GBK\"?><r na=\"\xD6\xD0\xCE\xC4\xC8\xFC\"/>"s}) {
    // The cap is inclusive: a document of exactly that many bytes is read. In the GBK one six
    // bytes turn into nine, so a cap applied to the converted text would refuse it here.
    EXPECT_EQ(ReadDocument(bytes, bytes.size()).Error(), ReadError::None) << bytes;
    // A blank after the root is allowed in XML, so only the cap can be the reason for refusing
    // this.
    const xml::Document over = ReadDocument(bytes + " ", bytes.size());
    EXPECT_EQ(over.Error(), ReadError::TooLarge) << bytes;
    EXPECT_FALSE(over.Root()) << bytes;
  }
}

TEST(XmlDocument, ExpandsOnlyTheFiveBuiltInEntities) {
  // The document type block itself is accepted, but the entities it declares are not used and
  // their references stay in the values as written. So the SYSTEM entity brings in no file, and
  // the nested one cannot multiply text.
  const xml::Document doc = ReadDocument(
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE r [\n"
      "  <!ENTITY inner \"expanded\">\n"
      "  <!ENTITY outer SYSTEM \"file:///etc/passwd\">\n"
      "  <!ENTITY lol \"&inner;&inner;&inner;&inner;\">\n"
      "]>\n"
      "<r inner=\"&inner;\" outer=\"&outer;\" lol=\"&lol;\" five=\"&lt;&gt;&amp;&quot;&apos;\""
      " chars=\"&#20013;&#x6587;\"/>");
  ASSERT_EQ(doc.Error(), ReadError::None);
  EXPECT_EQ(RootAttribute(doc, "inner"), "&inner;");
  EXPECT_EQ(RootAttribute(doc, "outer"), "&outer;");
  EXPECT_EQ(RootAttribute(doc, "lol"), "&lol;");
  EXPECT_EQ(RootAttribute(doc, "five"), "<>&\"'");
  // Numeric references are not entities and do expand: 20013 is 0x4E2D, 中, and 0x6587 is 文.
  EXPECT_EQ(RootAttribute(doc, "chars"), "中文");
}

TEST(XmlDocument, FindsChildrenAndAttributesByExactName) {
  // Not const, because it is moved from at the end of the test.
  xml::Document doc = ReadDocument(
      "<catalogue a=\"1\" empty=\"\">"
      "  <deep><i1 n=\"grandchild\"/></deep>"
      "  <I1 n=\"other case\"/><i1 n=\"first\"/><i1 n=\"second\"/>"
      "</catalogue>");
  const xml::Element root = doc.Root();
  ASSERT_TRUE(root);
  // Two wrong candidates come earlier in the text, the grandchild inside deep and the upper-case
  // I1. Only direct children with the exact name count, and the first of the two i1 wins.
  EXPECT_EQ(root.Child("i1").Attribute("n"), "first");
  EXPECT_EQ(root.Child("deep").Child("i1").Attribute("n"), "grandchild");
  // An empty attribute is present with an empty value, while an absent one gives no value.
  EXPECT_EQ(root.Attribute("empty"), "");
  EXPECT_EQ(root.Attribute("A"), std::nullopt);
  EXPECT_FALSE(root.Child("i"));
  // Looking inside an absent element gives absent again, so a chain of lookups needs no test
  // between its steps.
  EXPECT_FALSE(root.Child("missing").Child("i1"));
  EXPECT_EQ(root.Child("missing").Attribute("n"), std::nullopt);

  // The index of the children finds what Child finds: the first of a name, by exact name.
  const xml::ChildIndex children(root);
  // Includes a name that is only the start of another, one in the other case and the empty name,
  // where an index could differ from a plain search.
  for (const char* name : {"i1", "I1", "deep", "i", "missing", ""}) {
    SCOPED_TRACE(name);
    const xml::Element indexed = children.Child(name);
    const xml::Element direct = root.Child(name);
    ASSERT_EQ(static_cast<bool>(indexed), static_cast<bool>(direct));
    if (direct) {
      EXPECT_EQ(indexed.Attribute("n"), direct.Attribute("n"));
    }
  }
  EXPECT_FALSE(xml::ChildIndex(root.Child("missing")).Child("i1"));

  // The tree stays where it is when the document moves.
  const xml::Document moved = std::move(doc);
  // The element was taken from the old document object; the tree it points into now belongs to the
  // new one, which has to outlive this use.
  EXPECT_EQ(root.Child("I1").Attribute("n"), "other case");
}

}  // namespace
