#include "platform/forms/stacking.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/forms/control.h"

namespace forms {
namespace {

// The windowed sibling lowest in the stack, leaving out the widget itself; null without one. The
// drawn controls lie below every windowed one and far outnumber them, so the walk goes down from the
// top and ends at the first drawn control.
QWidget* LowestWindowedSibling(const QWidget& widget) {
  const QWidget* container = widget.parentWidget();
  if (!container) return nullptr;
  const QObjectList& siblings = container->children();
  QWidget* lowest = nullptr;
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    if (!(*it)->isWidgetType()) continue;
    auto* sibling = static_cast<QWidget*>(*it);
    if (sibling == &widget || sibling->isWindow()) continue;
    if (DrawnOnContainer(*sibling)) break;
    lowest = sibling;
  }
  return lowest;
}

// The lowest windowed control of one container, as the last walk of its children found it. The
// table window has hundreds of windowed controls above its drawn ones, and a turn brings drawn ones
// to the front many times. A drawn control brought to the front stays below the lowest windowed
// one, and only the stacking here moves a container's children, so the record holds until a child
// comes or goes or a windowed control moves.
class LowestWindowedRecord : public QObject {
 public:
  explicit LowestWindowedRecord(QWidget& container) { container.installEventFilter(this); }

  // The lowest windowed sibling of a drawn widget.
  QWidget* Find(const QWidget& drawn) {
    if (!known_ || (lowest_ && lowest_->isWindow())) {
      lowest_ = LowestWindowedSibling(drawn);
      known_ = true;
    }
    return lowest_;
  }

  // A windowed control came to the front: the lowest one is another if it was that one or none.
  void Raised(const QWidget& windowed) {
    if (!lowest_ || &windowed == lowest_) known_ = false;
  }

  void Forget() { known_ = false; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) known_ = false;
    return false;
  }

 private:
  QPointer<QWidget> lowest_;
  bool known_ = false;
};

// One record a container, dropped with the container.
LowestWindowedRecord* RecordOf(QWidget* container) {
  static std::unordered_map<const QWidget*, std::unique_ptr<LowestWindowedRecord>> records;
  if (!container) return nullptr;
  auto [at, added] = records.try_emplace(container);
  if (added) {
    at->second = std::make_unique<LowestWindowedRecord>(*container);
    QObject::connect(container, &QObject::destroyed, at->second.get(), [container] { records.erase(container); });
  }
  return at->second.get();
}

// The lowest windowed sibling of a drawn widget, from its container's record.
QWidget* LowestWindowedAbove(const QWidget& drawn) {
  LowestWindowedRecord* record = RecordOf(drawn.parentWidget());
  return record ? record->Find(drawn) : nullptr;
}

constexpr int kOther = -1;

void RaiseEach(std::span<Control* const> controls) {
  for (Control* control : controls) control->ZOrder(0);
}

// The top of a container's stacking, bottom first, from the lowest of the widgets raised up to the
// ceiling they are raised to (the top of the stacking without one): each sibling with its place in
// the order asked for, or kOther.
struct StackTop {
  std::vector<QWidget*> widgets;
  std::vector<int> ranks;
};

// Empty when a raised widget is not among the siblings below the ceiling, or is named twice.
StackTop FindStackTop(const QObjectList& siblings, const QWidget* ceiling, const std::vector<QWidget*>& raised) {
  std::vector<std::pair<QWidget*, int>> byWidget;
  byWidget.reserve(raised.size());
  for (int i = 0; i < static_cast<int>(raised.size()); ++i) byWidget.emplace_back(raised[i], i);
  std::sort(byWidget.begin(), byWidget.end());
  StackTop top;
  std::size_t found = 0;
  auto it = siblings.rbegin();
  if (ceiling) it = std::find(siblings.rbegin(), siblings.rend(), ceiling) + 1;
  for (; it < siblings.rend() && found < raised.size(); ++it) {
    if (!(*it)->isWidgetType()) continue;
    auto* widget = static_cast<QWidget*>(*it);
    const auto match = std::lower_bound(byWidget.begin(), byWidget.end(), std::pair{widget, kOther});
    const bool isRaised = match != byWidget.end() && match->first == widget;
    top.widgets.push_back(widget);
    top.ranks.push_back(isRaised ? match->second : kOther);
    if (isRaised) ++found;
  }
  if (found != raised.size()) return {};
  std::reverse(top.widgets.begin(), top.widgets.end());
  std::reverse(top.ranks.begin(), top.ranks.end());
  return top;
}

// Which of them may stay where they are. The final stacking is every other widget in its present
// order, then the raised ones in theirs; the widgets kept are the other ones below some place and,
// from there on, the longest run of raised ones already in their order. The rest move.
std::vector<bool> KeptInPlace(const std::vector<int>& ranks) {
  std::vector<std::size_t> raisedAt;  // the raised widgets' places, bottom first
  std::vector<int> othersBelow(ranks.size() + 1, 0);
  for (std::size_t s = 0; s < ranks.size(); ++s) {
    if (ranks[s] != kOther) raisedAt.push_back(s);
    othersBelow[s + 1] = othersBelow[s] + (ranks[s] == kOther ? 1 : 0);
  }
  const std::size_t n = raisedAt.size();
  // runFrom[j]: the longest run of rising ranks that starts with the j-th raised widget.
  std::vector<int> runFrom(n, 1);
  for (std::size_t j = n; j-- > 0;) {
    for (std::size_t k = j + 1; k < n; ++k) {
      if (ranks[raisedAt[k]] > ranks[raisedAt[j]]) runFrom[j] = std::max(runFrom[j], runFrom[k] + 1);
    }
  }
  // Keeping every other widget and moving every raised one is always possible.
  int bestKept = othersBelow[ranks.size()];
  std::size_t bestStart = n;
  int longestFrom = 0;
  for (std::size_t j = n; j-- > 0;) {
    longestFrom = std::max(longestFrom, runFrom[j]);
    const int kept = othersBelow[raisedAt[j]] + longestFrom;
    if (kept > bestKept) {
      bestKept = kept;
      bestStart = j;
    }
  }
  std::vector<bool> kept(ranks.size(), false);
  const std::size_t split = bestStart < n ? raisedAt[bestStart] : ranks.size();
  for (std::size_t s = 0; s < split; ++s) kept[s] = ranks[s] == kOther;
  if (bestStart == n) return kept;
  // The run: its first member the longest start from the split on, each next one a higher rank
  // further up that continues it as long.
  std::size_t j = bestStart;
  for (std::size_t k = bestStart + 1; k < n; ++k) {
    if (runFrom[k] > runFrom[j]) j = k;
  }
  for (;;) {
    kept[raisedAt[j]] = true;
    const int rest = runFrom[j] - 1;
    if (rest == 0) break;
    std::size_t next = j + 1;
    while (ranks[raisedAt[next]] <= ranks[raisedAt[j]] || runFrom[next] != rest) ++next;
    j = next;
  }
  return kept;
}

}  // namespace

bool DrawnOnContainer(const QWidget& widget) {
  return qobject_cast<const DrawnLabel*>(&widget) != nullptr;
}

void BringToFront(QWidget& widget) {
  if (!DrawnOnContainer(widget)) {
    if (LowestWindowedRecord* record = RecordOf(widget.parentWidget())) record->Raised(widget);
    widget.raise();
  } else if (QWidget* windowed = LowestWindowedAbove(widget)) {
    widget.stackUnder(windowed);
  } else {
    widget.raise();
  }
}

void SendToBack(QWidget& widget) {
  if (LowestWindowedRecord* record = RecordOf(widget.parentWidget())) record->Forget();
  if (DrawnOnContainer(widget)) {
    widget.lower();
  } else if (QWidget* windowed = LowestWindowedSibling(widget)) {
    widget.stackUnder(windowed);
  } else {
    widget.raise();  // the only windowed control: just above the drawn ones
  }
}

void RaiseInOrder(std::span<Control* const> controls) {
  if (controls.empty()) return;
  std::vector<QWidget*> raised;
  raised.reserve(controls.size());
  for (Control* control : controls) raised.push_back(control->widget());
  QWidget* parent = raised.front()->parentWidget();
  const bool oneParent = parent && std::all_of(raised.begin(), raised.end(), [parent](QWidget* w) {
                           return w && w->parentWidget() == parent;
                         });
  if (!oneParent) return RaiseEach(controls);
  const auto drawn = std::count_if(raised.begin(), raised.end(), [](QWidget* w) { return DrawnOnContainer(*w); });
  if (drawn != 0 && drawn != static_cast<std::ptrdiff_t>(raised.size())) return RaiseEach(controls);
  // Drawn controls come to the front of their kind, under the windowed ones.
  if (drawn == 0) {
    LowestWindowedRecord* record = RecordOf(parent);
    for (const QWidget* widget : raised) record->Raised(*widget);
  }
  QWidget* const ceiling = drawn > 0 ? LowestWindowedAbove(*raised.front()) : nullptr;
  // The widgets below the lowest raised one stay where they are, and those above the ceiling.
  const StackTop top = FindStackTop(parent->children(), ceiling, raised);
  if (top.widgets.empty()) return RaiseEach(controls);
  const std::vector<bool> kept = KeptInPlace(top.ranks);
  // The final stacking of the top, bottom first; from the top down each widget that moves goes
  // just under the one that ends above it, which is in its final place by then.
  std::vector<std::pair<QWidget*, bool>> stacking;
  stacking.reserve(top.widgets.size());
  for (std::size_t s = 0; s < top.widgets.size(); ++s) {
    if (top.ranks[s] == kOther) stacking.emplace_back(top.widgets[s], kept[s]);
  }
  const std::size_t others = stacking.size();
  stacking.resize(top.widgets.size());
  for (std::size_t s = 0; s < top.widgets.size(); ++s) {
    if (top.ranks[s] != kOther) stacking[others + static_cast<std::size_t>(top.ranks[s])] = {top.widgets[s], kept[s]};
  }
  for (std::size_t i = stacking.size(); i-- > 0;) {
    if (stacking[i].second) continue;
    if (i + 1 < stacking.size()) {
      stacking[i].first->stackUnder(stacking[i + 1].first);
    } else if (ceiling) {
      stacking[i].first->stackUnder(ceiling);
    } else {
      stacking[i].first->raise();
    }
  }
}

}  // namespace forms
