#include "platform/forms/list_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/forms/container.h"
#include "platform/forms/kept_keys.h"
#include "platform/forms/list_rows.h"

namespace forms {
namespace {

// The list's widget, which spares the layout of all its lines where nothing moves. A line whose
// text changed keeps its row (rows are one height for the font and as wide as the list), so it is
// repainted, not laid out again with the rest. A list asked to scroll while hidden does so when it
// is shown: a scroll lays out every line, which a hidden list that grows line by line would
// otherwise redo at each line, for nobody to see. Lines added while it is hidden are held as text
// behind its rows and become rows when it is shown (or when a row of theirs is to be selected):
// Qt answers each row added to a hidden list with a timer of its own.
class LinesWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

  int Count() const { return count() + static_cast<int>(held_.size()); }
  QString Text(int index) const {
    if (index < count()) return index >= 0 ? item(index)->text() : QString();
    return held_.value(index - count());
  }
  void SetText(int index, const QString& text) {
    if (index < 0 || index >= Count()) return;
    if (index < count()) {
      SetRowText(*item(index), text);
    } else {
      held_[index - count()] = text;
    }
  }
  void Append(const QString& text) {
    if (isVisible()) {
      TakeInHeldLines();
      addItem(text);
    } else {
      held_.append(text);
    }
  }
  void Remove(int index) {
    if (index < count()) {
      delete takeItem(index);
    } else if (index < Count()) {
      held_.removeAt(index - count());
    }
  }
  void Clear() {
    pendingTop_.reset();
    held_.clear();
    clear();
  }
  void TakeInHeldLines() {
    if (!held_.isEmpty()) addItems(std::exchange(held_, {}));
  }

  bool LinesOnly() const { return linesOnly_; }
  void ShowLinesOnly() {
    linesOnly_ = true;
    setFocusPolicy(Qt::NoFocus);
    clearFocus();
  }

  void ScrollTo(int index) {
    if (index < 0 || index >= Count()) return;
    if (!isVisible()) {
      pendingTop_ = index;
      return;
    }
    pendingTop_.reset();
    TakeInHeldLines();
    scrollToItem(item(index), QAbstractItemView::PositionAtTop);
  }
  // The line at the top, or the one it is to be once shown. A hidden list keeps its scroll bar
  // as it was until it is laid out again, so an empty one reads 0 here.
  int Top() const {
    if (Count() == 0) return 0;
    if (pendingTop_) return std::min(*pendingTop_, Count() - 1);
    return std::max(0, verticalScrollBar()->value());
  }

 protected:
  void showEvent(QShowEvent* event) override {
    TakeInHeldLines();
    QListWidget::showEvent(event);
    if (pendingTop_) ScrollTo(*std::exchange(pendingTop_, std::nullopt));
  }
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override {
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
  }
  // Qt makes the first line current when a list without one comes into focus, which reads as a
  // chosen line and is drawn marked.
  void focusInEvent(QFocusEvent* event) override {
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent) selectionModel()->clearCurrentIndex();
  }
  // The control's own events have been raised before these; a list of lines only keeps the pointer
  // from choosing a line, and its press from reaching the window beneath.
  void mousePressEvent(QMouseEvent* event) override {
    if (!TakenAsLinesOnly(*event)) QListWidget::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!TakenAsLinesOnly(*event)) QListWidget::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!TakenAsLinesOnly(*event)) QListWidget::mouseReleaseEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (!TakenAsLinesOnly(*event)) QListWidget::mouseDoubleClickEvent(event);
  }

 private:
  // A row keeps its height whatever its text, so a new text needs that row repainted and nothing
  // more; the model's change signal would take it through the view's whole change handling. A
  // screen reader, when one listens, is told of the change as before.
  void SetRowText(QListWidgetItem& row, const QString& text) {
    if (QAccessible::isActive()) {
      row.setText(text);
      return;
    }
    if (row.text() == text) return;
    {
      const QSignalBlocker quiet(model());
      row.setText(text);
    }
    update(indexFromItem(&row));
  }

  bool TakenAsLinesOnly(QMouseEvent& event) {
    if (linesOnly_) event.accept();
    return linesOnly_;
  }

  std::optional<int> pendingTop_;
  QStringList held_;
  bool linesOnly_ = false;
};

LinesWidget* Lines(QListWidget* list) {
  return static_cast<LinesWidget*>(list);
}

}  // namespace

ListBox::ListBox(Container& parent)
    : Control(&parent, new KeptKeys<LinesWidget>(parent.Surface()), Input::PassedOn),
      TextStyle(widget(), QPalette::Text) {
  ListenTo(list()->viewport());
  // TopIndex counts lines, so the list scrolls by whole lines.
  list()->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // A line wider than the list is cut at its right edge, as the old lists did.
  list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every row is as wide as the list and cut at its edge, not shortened with an ellipsis.
  list()->setTextElideMode(Qt::ElideNone);
  list()->setItemDelegate(new ListRowDelegate(list()));
}

int ListBox::GetListIndex() const {
  return list()->currentRow();
}
void ListBox::SetListIndex(const int& index) {
  Lines(list())->TakeInHeldLines();
  list()->setCurrentRow(index);
}

int ListBox::GetTopIndex() const {
  return Lines(list())->Top();
}
void ListBox::SetTopIndex(const int& index) {
  Lines(list())->ScrollTo(index);
}

int ListBox::GetBorderStyle() const {
  return list()->frameShape() == QFrame::NoFrame ? 0 : 1;
}
void ListBox::SetBorderStyle(const int& style) {
  list()->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
  // Without a border the lines' own background covers the whole list, which Qt then takes as
  // opaque: a change of a line repaints nothing beneath it.
  list()->setAutoFillBackground(style == 0);
}

double ListBox::LineHeight() const {
  return (ListRowPixels(list(), list()->font()) + 2 * list()->frameWidth()) * OuterUnitsPerPixel();
}

void ListBox::AddItem(const QString& item) {
  Lines(list())->Append(item);
}
void ListBox::RemoveItem(int index) {
  Lines(list())->Remove(index);
}
void ListBox::Clear() {
  Lines(list())->Clear();
}
int ListBox::ListCount() const {
  return Lines(list())->Count();
}

QString ListBox::List(int index) const {
  return Lines(list())->Text(index);
}

void ListBox::SetList(int index, const QString& item) {
  Lines(list())->SetText(index, item);
}

void ListBox::ShareRowDrawing(const ListBox& other) {
  QAbstractItemDelegate* own = list()->itemDelegate();
  QAbstractItemDelegate* shared = other.list()->itemDelegate();
  // Owned by the container, which outlives both lists.
  shared->setParent(other.list()->parentWidget());
  list()->setItemDelegate(shared);
  delete own;
}

void ListBox::ShowLinesOnly() {
  Lines(list())->ShowLinesOnly();
}

void ListBox::CopyFrom(const ListBox& other) {
  Control::CopyFrom(other);
  TextStyle::CopyFrom(other);
  BorderStyle = other.BorderStyle;
  if (Lines(other.list())->LinesOnly()) ShowLinesOnly();
}

}  // namespace forms
