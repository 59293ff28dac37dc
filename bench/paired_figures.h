#pragma once

#include <map>
#include <string>
#include <vector>

// Figures of the table program and of its anchor taken in interleaved pairs, so a machine whose
// speed drifts moves both alike: each measure's medians and the ratio table / anchor of every pair.
class PairedFigures {
 public:
  // One pair's figures of a measure; measures print in the order they were first added.
  void Add(const std::string& measure, double anchor, double table);

  struct Summary {
    double anchorMedian = 0;
    double tableMedian = 0;
    double ratioMin = 0;
    double ratioMedian = 0;
    double ratioMax = 0;
  };
  Summary Summarise(const std::string& measure) const;

  // The table: measure | anchor | table | ratio min/median/max, under a title line with the number
  // of pairs and the machine's load; the two columns of figures may be named otherwise.
  void Print(const std::string& title, const std::string& anchorColumn = "anchor",
             const std::string& tableColumn = "table") const;

 private:
  struct Pairs {
    std::vector<double> anchor;
    std::vector<double> table;
  };
  std::vector<std::string> order_;
  std::map<std::string, Pairs> pairs_;
};

// The load averages of the machine over 1, 5 and 15 minutes, as /proc/loadavg gives them.
std::string LoadAverage();
