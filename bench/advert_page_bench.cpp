// The cost of showing an advert page in the table's web frame: the page read within its bounds,
// handed to the text engine, laid out and painted at the frame's size. Hostile pages beside the
// costliest pages the bounds let through, of which rows three tables deep cost the most: the styled
// pages, fonts and attributes included, cost less within their bounds.

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QTextEdit>
#include <vector>

#include "platform/web/page_source.h"
#include "support/hostile_pages.h"

namespace {

QByteArray Nest(const QByteArray& open, const QByteArray& close, int times) {
  return open.repeated(times) + close.repeated(times);
}

const QByteArray kThreeTablesDeep = "<table><tr><td><table><tr><td><table><tr>";

std::vector<HostilePage> Pages() {
  std::vector<HostilePage> pages = {
      {"3000 nested tables", Nest("<table><tr><td>", "</td></tr></table>", 3000)},
      {"3000 nested tables with divs", QByteArray("<table><tr><td><div>x").repeated(3000)},
      {"3000 nested lists", QByteArray("<ul><li>x").repeated(3000)},
      {"20000 list items", "<ul>" + QByteArray("<li>x ").repeated(20000)},
      {"cells with words three tables deep",
       kThreeTablesDeep + ("<td>" + QByteArray("word ").repeated(8)).repeated(1000)},
      {"rows three tables deep", kThreeTablesDeep + QByteArray("<tr><td>x").repeated(1000)},
      {"a word of 256 KB", QByteArray("x").repeated(256 * 1024)},
      {"256 KB of line ends in preformatted text", "<pre>" + QByteArray("\n").repeated(256 * 1024)},
      {"256 KB of paragraphs", QByteArray("<p>word word word word word word word</p>").repeated(6000)},
  };
  for (HostilePage& page : StyledPages()) pages.push_back(std::move(page));
  return pages;
}

const std::vector<HostilePage> kPages = Pages();

void BM_ShowAdvertPage(benchmark::State& state) {
  const HostilePage& page = kPages[state.range(0)];
  state.SetLabel(page.name);
  for (auto _ : state) {
    QTextEdit frame;
    frame.resize(82, 80);
    frame.setHtml(platform::PageHtml(page.body));
    frame.show();
    benchmark::DoNotOptimize(frame.document()->documentLayout()->documentSize());
    benchmark::DoNotOptimize(frame.grab());
  }
}
BENCHMARK(BM_ShowAdvertPage)->DenseRange(0, int(kPages.size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
