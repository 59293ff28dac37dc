#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

#include "platform/web/bounded_html.h"
#include "platform/web/html_tokenizer.h"
#include "platform/web/page_source.h"
#include "support/hostile_pages.h"
#include "support/qt_printers.h"

namespace {

QByteArray Repeat(const QByteArray& part, int times) {
  return part.repeated(times);
}

QByteArray Nest(const QByteArray& open, const QByteArray& close, int times) {
  return Repeat(open, times) + Repeat(close, times);
}

int TableNesting(QTextFrame* frame) {
  int deepest = 0;
  for (QTextFrame* child : frame->childFrames()) deepest = std::max(deepest, TableNesting(child));
  return deepest + (qobject_cast<QTextTable*>(frame) ? 1 : 0);
}

// The document the text engine is handed for a page, read before anything lays it out: the work of
// laying it out grows with its characters (a block's end is one) and, steeply, with how deep its
// tables nest.
struct Shape {
  int tableNesting = 0;
  int listNesting = 0;
  int characters = 0;
};

Shape ShapeOf(const QByteArray& page) {
  QTextDocument document;
  document.setHtml(platform::PageHtml(page));
  Shape shape{.tableNesting = TableNesting(document.rootFrame()), .characters = document.characterCount()};
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.textList())
      shape.listNesting = std::max(shape.listNesting, block.textList()->format().indent());
  }
  return shape;
}

TEST(PageHtmlTest, DeepOrCrowdedPagesReachTheTextEngineWithinBounds) {
  struct Case {
    const char* name;
    QByteArray page;
  };
  const Case cases[] = {
      {"3000 nested tables", Nest("<table><tr><td>", "</td></tr></table>", 3000)},
      {"400 nested tables left open", Repeat("<table><tr><td>x", 400)},
      {"3000 nested tables with a div in each cell", Repeat("<table><tr><td><div>x", 3000)},
      {"3000 nested lists", Repeat("<ul><li>x", 3000)},
      {"3000 nested divs", Nest("<div>x", "</div>", 3000)},
      {"list items and paragraphs nested in turn", "<ul>" + Repeat("<li><p>x", 3000)},
      {"5000 list items", "<ul>" + Repeat("<li>x", 5000) + "</ul>"},
      {"a table of 5000 cells", "<table><tr>" + Repeat("<td>x", 5000) + "</table>"},
      {"a word of 200000 letters", QByteArray(200000, 'x')},
      {"200000 line ends in preformatted text", "<pre>" + QByteArray(200000, '\n') + "</pre>"},
      {"tables set between the rows of a table",
       "<table><th><thead><table><th></table><table><th/><table><th/>"},
      {"tables in captions", "<table><th><table><td/><caption><table><td></caption><caption><table><th>"},
      {"tables behind quotes and comments", "<p title='<a title=\"'>" + Repeat("<table><tr><td>x", 100) +
                                                "<!-- <table> -->" + Repeat("<table><tr><td>x", 100)},
  };
  for (const Case& c : cases) {
    const Shape shape = ShapeOf(c.page);
    EXPECT_LE(shape.tableNesting, platform::kMostTableNesting) << c.name;
    EXPECT_LE(shape.listNesting, platform::kMostPageNesting) << c.name;
    EXPECT_LE(shape.characters, platform::kMostPageText + 2 * platform::kMostPageElements) << c.name;
  }
}

// What the text engine is handed besides elements and text: style sheets, the characters of the
// attributes' names and values, and of them those of style and face attributes, which name fonts.
struct Markup {
  int styleSheets = 0;
  qsizetype attributes = 0;
  qsizetype styles = 0;

  bool WithinBounds() const {
    return styleSheets == 0 && attributes <= platform::kMostPageAttributes && styles <= platform::kMostPageStyles;
  }
};

Markup MarkupOf(const QString& html) {
  Markup markup;
  platform::HtmlTokenizer tokens(html);
  for (platform::HtmlToken token = tokens.Next(); token.kind != platform::HtmlToken::Kind::End;
       token = tokens.Next()) {
    if (token.kind == platform::HtmlToken::Kind::StartTag && token.name == u"style") ++markup.styleSheets;
    for (const platform::HtmlAttribute& attribute : token.attributes) {
      const qsizetype size = attribute.name.size() + attribute.value.size();
      markup.attributes += size;
      if (attribute.name == u"style" || attribute.name == u"face") markup.styles += size;
    }
  }
  return markup;
}

// The engine matches every rule of a style sheet against every element and its ancestors, and makes
// each font a page names: no style sheet reaches it, and attributes and styles only within their
// bounds, so what it lays out stays small.
TEST(PageHtmlTest, StyleSheetsAttributesAndStylesReachTheTextEngineWithinBounds) {
  std::vector<HostilePage> pages = StyledPages();
  pages.push_back({"a style sheet of two rules", "<style>p { color: red } .big { font-size: 20px }</style><p>x</p>"});
  for (const HostilePage& page : pages) {
    const QString html = platform::PageHtml(page.body);
    const Markup markup = MarkupOf(html);
    EXPECT_EQ(markup.styleSheets, 0) << page.name;
    EXPECT_LE(markup.attributes, platform::kMostPageAttributes) << page.name;
    EXPECT_LE(markup.styles, platform::kMostPageStyles) << page.name;
    if (!markup.WithinBounds()) continue;  // past the bounds the layout takes minutes
    QTextDocument document;
    document.setHtml(html);
    EXPECT_GT(document.documentLayout()->documentSize().height(), 0) << page.name;
  }
}

// What a sane advert holds reaches the text engine as the page gives it.
TEST(PageHtmlTest, SanePagesKeepTheirDocument) {
  struct Case {
    const char* name;
    QByteArray page;
  };
  const Case cases[] = {
      {"text, a link and a picture",
       "<html><head><title>Ad</title></head><body bgcolor=\"#ffffff\"><p align=center>Cheap <b>cigars</b> "
       "&amp; <i>more</i></p><a href=\"http://ads.example/buy?a=1&amp;b=2\"><img src=\"pic.png\" width=20 "
       "height=10 alt='a > b'></a><br/>line<br>two</body></html>"},
      {"a simple table with cells left open",
       "<table border=1 cellpadding=2><tr><td>a<td bgcolor=red>b<tr><th>c<td colspan=2>d</table>after"},
      {"tables three deep", Nest("<table><tr><td>x", "</td></tr></table>", 3)},
      {"lists and paragraphs left open", "<p>one<p>two<ul><li>a<li>b<ol><li>c<li>d</ol><li>e</ul><p>three"},
      {"a page written over indented lines",
       "<html>\n  <body>\n    <table>\n      <tr>\n        <td>\n          <a href=\"x\">buy\n   now</a>\n"
       "        </td>\n      </tr>\n    </table>\n  </body>\n</html>\n"},
      {"preformatted text", "<p>a    b</p><pre>  two\n\n   spaced  lines</pre><p>c\td</p>"},
      {"a definition list", "<dl><dt>term<dd>meaning<dt>other<dd>more</dl>"},
      {"styled text", "<p class=big style=\"font-size: 20px\">big</p><span style=\"color:#00f\">blue</span>"},
      {"comments, a doctype and stray closing tags",
       "<!DOCTYPE html><!-- note --><div>a</span></div></p><center><font color=green "
       "size=+1>b</font></center>"},
  };
  for (const Case& c : cases) {
    QTextDocument given;
    given.setHtml(QString::fromUtf8(c.page));
    QTextDocument shown;
    shown.setHtml(platform::PageHtml(c.page));
    EXPECT_EQ(shown.toHtml(), given.toHtml()) << c.name;
  }
}

}  // namespace
