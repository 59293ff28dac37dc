#include "platform/web/bounded_html.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/web/html_tokenizer.h"

namespace platform {
namespace {

// Past this many open elements a start tag is dropped, which keeps every search for an element short.
constexpr std::size_t kMostOpen = 256;

using Names = std::initializer_list<QStringView>;

bool OneOf(QStringView name, Names names) {
  for (const QStringView n : names) {
    if (name == n) return true;
  }
  return false;
}

const Names kVoidElements = {u"area",  u"base",  u"basefont", u"bgsound", u"br",    u"col",
                             u"embed", u"frame", u"hr",       u"img",     u"input", u"isindex",
                             u"link",  u"meta",  u"param",    u"source",  u"track", u"wbr"};
const Names kTableCells = {u"td", u"th"};
// Elements whose white space is shown as written.
const Names kPreformatted = {u"pre", u"xmp", u"listing", u"plaintext", u"textarea"};
const Names kTableSections = {u"thead", u"tbody", u"tfoot", u"caption", u"colgroup"};
// Where only the parts of a table belong (a caption holds text only); anything else there is out of
// place and is not written.
const Names kTableContexts = {u"table", u"thead", u"tbody", u"tfoot", u"tr", u"caption", u"colgroup"};
const Names kTableParts = {u"thead", u"tbody", u"tfoot", u"caption", u"colgroup",
                           u"col",   u"tr",    u"td",    u"th"};
// Where an open paragraph ends the search for one that a new paragraph closes.
const Names kParagraphScope = {u"div", u"table", u"td",   u"th",         u"li",     u"ul",   u"ol",  u"dl",
                               u"dt",  u"dd",    u"form", u"blockquote", u"center", u"body", u"html"};

bool IsAttributeName(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar c : name) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' ||
                       c == u':' || c == u'.';
    if (!plain) return false;
  }
  return true;
}

// A character as text or inside a quoted attribute value, never as markup.
void AppendEscaped(QString& out, QChar c) {
  if (c == u'<') {
    out += u"&lt;";
  } else if (c == u'>') {
    out += u"&gt;";
  } else if (c == u'"') {
    out += u"&quot;";
  } else {
    out += c;
  }
}

// Builds the page's tree as a browser would, closing what a new element implies, and writes out the
// elements within bounds.
class BoundedWriter {
 public:
  void Start(const HtmlToken& tag);
  void End(const QString& name);
  void Text(const HtmlToken& text);
  QString Finish();

 private:
  struct Open {
    QString name;
    bool written;
  };

  // Closes what the element implies closed; false when it has no place here, as a cell outside a table.
  bool MakeRoom(const QString& name);
  void Push(const QString& name, const std::vector<HtmlAttribute>& attributes);
  // Whether a new element is written; counts it when it is.
  bool Admit(const QString& name);
  std::optional<std::size_t> Nearest(Names names) const;
  void CloseNearest(Names names, Names scope);
  void CloseFrom(std::size_t index);
  void WriteStart(const QString& name, const std::vector<HtmlAttribute>& attributes);
  void WriteEnd(const QString& name);
  // Writes text up to the page's bound, a run of white space as one space outside preformatted text.
  void WriteText(QStringView text);

  std::vector<Open> open_;
  int unwritten_ = 0;     // open elements not written: nothing inside them is written either
  int tables_ = 0;        // open tables written
  int preformatted_ = 0;  // open preformatted elements written
  int elements_ = 0;      // elements written
  int cells_ = 0;         // table cells written
  int text_ = 0;          // characters of text written
  int attributes_ = 0;    // characters of attribute names and values written
  int styles_ = 0;        // of them, those of style and face attributes
  QString out_;
};

void BoundedWriter::Start(const HtmlToken& tag) {
  if (OneOf(tag.name, kVoidElements)) {
    if (Admit(tag.name)) WriteStart(tag.name, tag.attributes);
    return;
  }
  if (!MakeRoom(tag.name)) return;
  if (!tag.selfClosing) {
    Push(tag.name, tag.attributes);
  } else if (Admit(tag.name)) {
    WriteStart(tag.name, tag.attributes);
    WriteEnd(tag.name);
  }
}

void BoundedWriter::End(const QString& name) {
  for (std::size_t i = open_.size(); i-- > 0;) {
    if (open_[i].name == name) {
      CloseFrom(i);
      return;
    }
  }
}

void BoundedWriter::Text(const HtmlToken& text) {
  if (!text.rawText) WriteText(text.text);
}

QString BoundedWriter::Finish() {
  CloseFrom(0);
  return std::move(out_);
}

bool BoundedWriter::MakeRoom(const QString& name) {
  if (name == u"li") {
    CloseNearest({u"li"}, {u"ul", u"ol", u"menu", u"dir", u"table", u"td", u"th"});
  } else if (name == u"dt" || name == u"dd") {
    CloseNearest({u"dt", u"dd"}, {u"dl", u"table", u"td", u"th"});
  } else if (name == u"p") {
    CloseNearest({u"p"}, kParagraphScope);
  } else if (name == u"td" || name == u"th") {
    const auto row = Nearest({u"tr", u"table", u"thead", u"tbody", u"tfoot"});
    if (!row) return false;
    CloseFrom(*row + 1);
    if (open_[*row].name != u"tr") Push(QStringLiteral("tr"), {});
  } else if (name == u"tr") {
    const auto section = Nearest({u"table", u"thead", u"tbody", u"tfoot"});
    if (!section) return false;
    CloseFrom(*section + 1);
  } else if (OneOf(name, kTableSections)) {
    const auto table = Nearest({u"table"});
    if (!table) return false;
    CloseFrom(*table + 1);
  }
  return true;
}

void BoundedWriter::Push(const QString& name, const std::vector<HtmlAttribute>& attributes) {
  if (open_.size() >= kMostOpen) return;
  const bool written = Admit(name);
  open_.push_back({name, written});
  if (!written) {
    ++unwritten_;
    return;
  }
  WriteStart(name, attributes);
  if (name == u"table") ++tables_;
  if (OneOf(name, kPreformatted)) ++preformatted_;
}

bool BoundedWriter::Admit(const QString& name) {
  const auto depth = static_cast<int>(open_.size()) - unwritten_;
  if (unwritten_ > 0 || elements_ >= kMostPageElements || depth >= kMostPageNesting) return false;
  if (name == u"style") return false;
  if (name == u"table" && tables_ >= kMostTableNesting) return false;
  if (!open_.empty() && OneOf(open_.back().name, kTableContexts) && !OneOf(name, kTableParts)) return false;
  const bool cell = OneOf(name, kTableCells);
  if (cell && cells_ >= kMostTableCells) return false;
  ++elements_;
  if (cell) ++cells_;
  return true;
}

std::optional<std::size_t> BoundedWriter::Nearest(Names names) const {
  for (std::size_t i = open_.size(); i-- > 0;) {
    if (OneOf(open_[i].name, names)) return i;
  }
  return std::nullopt;
}

void BoundedWriter::CloseNearest(Names names, Names scope) {
  for (std::size_t i = open_.size(); i-- > 0;) {
    if (OneOf(open_[i].name, names)) {
      CloseFrom(i);
      return;
    }
    if (OneOf(open_[i].name, scope)) return;
  }
}

void BoundedWriter::CloseFrom(std::size_t index) {
  while (open_.size() > index) {
    const Open& top = open_.back();
    if (!top.written) {
      --unwritten_;
    } else {
      WriteEnd(top.name);
      if (top.name == u"table") --tables_;
      if (OneOf(top.name, kPreformatted)) --preformatted_;
    }
    open_.pop_back();
  }
}

void BoundedWriter::WriteStart(const QString& name, const std::vector<HtmlAttribute>& attributes) {
  out_ += u'<';
  out_ += name;
  for (const HtmlAttribute& attribute : attributes) {
    if (!IsAttributeName(attribute.name)) continue;
    const auto size = static_cast<int>(attribute.name.size() + attribute.value.size());
    const bool style = attribute.name == u"style" || attribute.name == u"face";
    if (size > kMostPageAttributes - attributes_ || (style && size > kMostPageStyles - styles_)) continue;
    attributes_ += size;
    if (style) styles_ += size;
    out_ += u' ';
    out_ += attribute.name;
    if (!attribute.hasValue) continue;
    out_ += u"=\"";
    for (const QChar c : attribute.value) AppendEscaped(out_, c);
    out_ += u'"';
  }
  out_ += u'>';
}

void BoundedWriter::WriteEnd(const QString& name) {
  out_ += u"</";
  out_ += name;
  out_ += u'>';
}

void BoundedWriter::WriteText(QStringView text) {
  for (qsizetype i = 0; i < text.size() && text_ < kMostPageText; ++i, ++text_) {
    if (preformatted_ == 0 && IsHtmlSpace(text[i])) {
      while (i + 1 < text.size() && IsHtmlSpace(text[i + 1])) ++i;
      out_ += u' ';
    } else {
      AppendEscaped(out_, text[i]);
    }
  }
}

}  // namespace

QString BoundedHtml(QStringView html) {
  HtmlTokenizer tokens(html);
  BoundedWriter writer;
  for (HtmlToken token = tokens.Next(); token.kind != HtmlToken::Kind::End; token = tokens.Next()) {
    switch (token.kind) {
      case HtmlToken::Kind::StartTag:
        writer.Start(token);
        break;
      case HtmlToken::Kind::EndTag:
        writer.End(token.name);
        break;
      default:
        writer.Text(token);
        break;
    }
  }
  return writer.Finish();
}

}  // namespace platform
