#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

// White space as HTML reads it.
inline bool IsHtmlSpace(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

struct HtmlAttribute {
  QString name;   // lower case
  QString value;  // as written, character references and all
  bool hasValue = false;
};

// One piece of HTML as a browser reads it.
struct HtmlToken {
  enum class Kind { Text, StartTag, EndTag, End };
  Kind kind = Kind::End;
  QStringView text;                       // Text: the characters as written, character references and all
  bool rawText = false;                   // Text that is the content of a style element, never read for tags
  QString name;                           // tags: lower case letters and digits, starting with a letter
  std::vector<HtmlAttribute> attributes;  // StartTag
  bool selfClosing = false;               // StartTag written as <name/>
};

// Splits HTML into text and tags. Comments, declarations and processing instructions are skipped; so
// is a tag the page ends inside of, and a tag whose name is not a plain name. A '<' that starts none
// of them is text.
class HtmlTokenizer {
 public:
  explicit HtmlTokenizer(QStringView html) : html_(html) {}

  HtmlToken Next();

 private:
  HtmlToken RawText();
  // Reads the tag whose '<' or "</" ends just before at_; false when the page ends inside it.
  bool ReadTag(HtmlToken& tag);
  bool ReadAttributes(HtmlToken& tag);
  // Moves past the next occurrence of end, or to the end of the page.
  void SkipPast(QStringView end);

  QStringView html_;
  qsizetype at_ = 0;
  bool inStyle_ = false;  // after a style element's start tag: its content comes next
};

}  // namespace platform
