/*
 * Splits HTML into text and tags with one cursor, at_, that only moves forward. Each call of Next
 * resumes there, skips comments and declarations, and returns one token, or a default token at the
 * end of input. A style start tag sets inStyle_, which makes the following call read the element's
 * content as raw text.
 */
#include "platform/web/html_tokenizer.h"

namespace platform {
namespace {

bool IsAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool EndsName(QChar c) {
  return IsHtmlSpace(c) || c == u'/' || c == u'>';
}

// An empty name would pass, but Next has already seen a letter at its start.
bool IsPlainName(const QString& name) {
  for (const QChar c : name) {
    if (!IsAsciiLetter(c) && !(c >= u'0' && c <= u'9')) return false;
  }
  return true;
}

}  // namespace

HtmlToken HtmlTokenizer::Next() {
  while (at_ < html_.size()) {
    if (inStyle_) {
      // Cleared before reading, so that an empty style element goes straight on to its end tag.
      inStyle_ = false;
      HtmlToken content = RawText();
      if (!content.text.isEmpty()) return content;
      continue;
    }
    const qsizetype start = at_;
    if (html_[at_] != u'<') {
      const qsizetype next = html_.indexOf(u'<', at_);
      at_ = next < 0 ? html_.size() : next;
      return {.kind = HtmlToken::Kind::Text, .text = html_.sliced(start, at_ - start)};
    }
    const QStringView rest = html_.sliced(at_);
    if (rest.startsWith(u"<!--")) {
      at_ += 4;
      SkipPast(u"-->");
      continue;
    }
    if (rest.size() >= 2 && (rest[1] == u'!' || rest[1] == u'?')) {
      SkipPast(u">");
      continue;
    }
    const bool endTag = rest.size() >= 2 && rest[1] == u'/';
    const qsizetype nameAt = at_ + (endTag ? 2 : 1);
    if (nameAt < html_.size() && IsAsciiLetter(html_[nameAt])) {
      HtmlToken tag{.kind = endTag ? HtmlToken::Kind::EndTag : HtmlToken::Kind::StartTag};
      at_ = nameAt;
      // An unfinished tag has moved at_ to the end, which ends the loop. A name such as "o:p"
      // drops just that tag, and reading goes on after it.
      if (!ReadTag(tag) || !IsPlainName(tag.name)) continue;
      if (endTag) {
        // An end tag's attributes are read only to find its closing '>', which a quoted value may
        // also contain.
        tag.attributes.clear();
        tag.selfClosing = false;
      } else if (tag.name == u"style" && !tag.selfClosing) {
        inStyle_ = true;
      }
      return tag;
    }
    if (endTag) {  // "</" without a name: read as a comment, as a browser does
      SkipPast(u">");
      continue;
    }
    // A '<' that opens nothing is text by itself: "a < b" comes out as "a ", "<" and " b".
    ++at_;
    return {.kind = HtmlToken::Kind::Text, .text = html_.sliced(start, 1)};
  }
  return {};
}

// Stops in front of the end tag, which the next call reads as usual; without one, the rest of the
// input is content. The rawText mark lets BoundedWriter leave it out.
HtmlToken HtmlTokenizer::RawText() {
  const qsizetype start = at_;
  const qsizetype end = html_.indexOf(u"</style", at_, Qt::CaseInsensitive);
  at_ = end < 0 ? html_.size() : end;
  return {.kind = HtmlToken::Kind::Text, .text = html_.sliced(start, at_ - start), .rawText = true};
}

// Expects at_ on the first letter of the name. A tag that never closes takes the rest of the input
// with it.
bool HtmlTokenizer::ReadTag(HtmlToken& tag) {
  const qsizetype start = at_;
  while (at_ < html_.size() && !EndsName(html_[at_])) ++at_;
  tag.name = html_.sliced(start, at_ - start).toString().toLower();
  if (ReadAttributes(tag)) return true;
  at_ = html_.size();
  return false;
}

bool HtmlTokenizer::ReadAttributes(HtmlToken& tag) {
  const qsizetype size = html_.size();
  const auto skipSpaces = [&] {
    while (at_ < size && IsHtmlSpace(html_[at_])) ++at_;
  };
  for (;;) {
    skipSpaces();
    if (at_ >= size) return false;
    if (html_[at_] == u'>') {
      ++at_;
      return true;
    }
    if (html_[at_] == u'/') {
      ++at_;
      if (at_ < size && html_[at_] == u'>') {
        tag.selfClosing = true;
        ++at_;
        return true;
      }
      // A slash not followed by '>' merely separates attributes.
      continue;
    }
    // Taking one character unseen also guarantees progress: "<a =b>" yields an attribute named
    // "=b".
    const qsizetype nameStart = at_++;  // a name's first character may be anything, even '='
    while (at_ < size && !EndsName(html_[at_]) && html_[at_] != u'=') ++at_;
    HtmlAttribute attribute{.name = html_.sliced(nameStart, at_ - nameStart).toString().toLower()};
    skipSpaces();
    if (at_ < size && html_[at_] == u'=') {
      ++at_;
      skipSpaces();
      if (at_ >= size) return false;
      // A quoted value runs to the same quote and may hold '>'. An unquoted one ends at a space or
      // '>' and keeps slashes, so "<a href=x/>" has the value "x/" and is not self-closing.
      const QChar quote = html_[at_];
      qsizetype valueStart = at_;
      qsizetype valueEnd = 0;
      if (quote == u'"' || quote == u'\'') {
        valueEnd = html_.indexOf(quote, at_ + 1);
        if (valueEnd < 0) return false;
        ++valueStart;
        at_ = valueEnd + 1;
      } else {
        while (at_ < size && !IsHtmlSpace(html_[at_]) && html_[at_] != u'>') ++at_;
        valueEnd = at_;
      }
      attribute.value = html_.sliced(valueStart, valueEnd - valueStart).toString();
      attribute.hasValue = true;
    }
    tag.attributes.push_back(std::move(attribute));
  }
}

// When the end mark is missing, everything left is skipped.
void HtmlTokenizer::SkipPast(QStringView end) {
  const qsizetype found = html_.indexOf(end, at_);
  at_ = found < 0 ? html_.size() : found + end.size();
}

}  // namespace platform
