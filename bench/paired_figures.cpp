/*
 * Gathers the figures of two programs pair by pair and reduces them to medians and a spread of
 * ratios. Add fills two parallel lists per measure, Summarise works them out anew at each call,
 * and Print lays out one row per measure. A ratio is taken within its pair before any ranking, so
 * the median ratio can differ from the ratio of the medians.
 */
#include "paired_figures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

// Sorts its own copy, since the caller's lists must keep their pair order; {4, 1, 3, 2} gives (2 +
// 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

void PairedFigures::Add(const std::string& measure, double anchor, double table) {
  if (!pairs_.contains(measure)) order_.push_back(measure);
  pairs_[measure].anchor.push_back(anchor);
  pairs_[measure].table.push_back(table);
}

PairedFigures::Summary PairedFigures::Summarise(const std::string& measure) const {
  const auto found = pairs_.find(measure);
  if (found == pairs_.end()) return {};
  const Pairs& p = found->second;
  std::vector<double> ratios;
  for (std::size_t i = 0; i < p.anchor.size(); ++i) {
    // A pair whose anchor is not positive gives no ratio, yet still counts in both medians.
    if (p.anchor[i] > 0) ratios.push_back(p.table[i] / p.anchor[i]);
  }
  Summary s{.anchorMedian = Median(p.anchor), .tableMedian = Median(p.table), .ratioMedian = Median(ratios)};
  if (!ratios.empty()) {
    s.ratioMin = *std::min_element(ratios.begin(), ratios.end());
    s.ratioMax = *std::max_element(ratios.begin(), ratios.end());
  }
  return s;
}

void PairedFigures::Print(const std::string& title, const std::string& anchorColumn,
                          const std::string& tableColumn) const {
  // The first measure's count stands for the whole table.
  const std::size_t count = order_.empty() ? 0 : pairs_.at(order_.front()).anchor.size();
  std::printf("\n%s: %zu interleaved pairs, load %s\n", title.c_str(), count, LoadAverage().c_str());
  std::printf("%-34s | %12s | %12s | %s\n", "measure (medians)", anchorColumn.c_str(), tableColumn.c_str(),
              "ratio min/median/max");
  for (const std::string& measure : order_) {
    const Summary s = Summarise(measure);
    std::printf("%-34s | %12.2f | %12.2f | %.2f / %.2f / %.2f\n", measure.c_str(), s.anchorMedian, s.tableMedian,
                s.ratioMin, s.ratioMedian, s.ratioMax);
  }
  std::fflush(stdout);
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}
