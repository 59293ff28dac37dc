#include "support/hostile_pages.h"

namespace {

// The most a page may bring.
constexpr qsizetype kPageBytes = 256 * 1024;

const QByteArray kOpenDivs = QByteArray("<div>").repeated(31);
const QByteArray kCloseDivs = QByteArray("</div>").repeated(31);
const QByteArray kSpans = QByteArray("<span>x</span>").repeated(460);

// The style sheet of part repeated, with a rule after the repeats, over 460 spans inside 31 divs:
// as many repeats as the page's bytes allow.
QByteArray StyleSheetPage(const QByteArray& part, const QByteArray& last = {}) {
  const QByteArray elements = kOpenDivs + kSpans + kCloseDivs;
  const qsizetype room = kPageBytes - elements.size() - qsizetype(sizeof "<style></style>") - last.size();
  return "<style>" + part.repeated(room / part.size()) + last + "</style>" + elements;
}

// Elements written with open and close, as many as the page's bytes allow.
QByteArray RepeatedElements(const QByteArray& open, const QByteArray& close) {
  return (open + "x" + close).repeated(kPageBytes / (open.size() + 1 + close.size()));
}

// Elements each in a font of its own: a face and a size no other element has.
QByteArray FontsPage() {
  QByteArray page;
  for (int i = 0; page.size() < kPageBytes - 100; ++i) {
    page += "<font face=\"f" + QByteArray::number(i) + "\"><span style=\"font-size:" + QByteArray::number(i % 200 + 1) +
            "px\">x</span></font>";
  }
  return page;
}

}  // namespace

QByteArray UniversalRulesPage() {
  return "<style>" + QByteArray("*{color:red}").repeated(20766) + "</style>" + kOpenDivs + kSpans + kCloseDivs;
}

std::vector<HostilePage> StyledPages() {
  const QByteArray declarations = QByteArray("color:red;").repeated(25);
  return {
      {"20766 rules that match every element", UniversalRulesPage()},
      {"one rule of 100000 selectors", StyleSheetPage("*,", "*{color:red}")},
      {"rules of child chains 32 deep", StyleSheetPage(QByteArray("div>").repeated(31) + "span{color:red}")},
      {"class rules", StyleSheetPage(".a{color:red}")},
      {"a style sheet in each element", RepeatedElements("<span><style>*{color:red}</style>", "</span>")},
      {"style attributes on every element",
       RepeatedElements("<span style=\"" + declarations + "\">", "</span>")},
      {"thousands of attributes", RepeatedElements("<span" + QByteArray(" a").repeated(250) + ">", "</span>")},
      {"a font of its own for each element", FontsPage()},
  };
}

QByteArray PicturesPage(int count) {
  QByteArray page;
  for (int i = 0; i < count; ++i) page += "<img src=\"picture" + QByteArray::number(i) + "\">";
  return page;
}
