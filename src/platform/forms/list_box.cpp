#include "platform/forms/list_box.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/forms/container.h"
#include "platform/forms/kept_keys.h"

namespace forms {
namespace {

// A row is as high as the style makes a line of text: Latin descenders and Chinese, whose fallback
// font may stand taller than the list's own.
int RowPixels(const QWidget* list, const QFont& font) {
  QStyleOptionViewItem line;
  line.initFrom(list);
  line.font = font;
  line.fontMetrics = QFontMetrics(line.font);
  line.features = QStyleOptionViewItem::HasDisplay;
  line.text = QStringLiteral("Xg中");
  return list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), list).height();
}

// Rows of that one height, measured once per font: the list lays itself out without measuring its
// texts, which would make every added line, and every scroll, cost as much as all the lines before.
class RowDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    if (pixels_ == 0 || option.font != font_) {
      font_ = option.font;
      pixels_ = RowPixels(option.widget, font_);
    }
    return {1, pixels_};
  }

 private:
  mutable QFont font_;
  mutable int pixels_ = 0;
};

}  // namespace

ListBox::ListBox(Container& parent)
    : Control(&parent, new KeptKeys<QListWidget>(parent.Surface()), Input::PassedOn),
      TextStyle(widget(), QPalette::Text) {
  ListenTo(list()->viewport());
  // TopIndex counts lines, so the list scrolls by whole lines.
  list()->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // A line wider than the list is cut at its right edge, as the old lists did.
  list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every row is as wide as the list and cut at its edge, not shortened with an ellipsis.
  list()->setTextElideMode(Qt::ElideNone);
  list()->setItemDelegate(new RowDelegate(list()));
}

int ListBox::GetListIndex() const {
  return list()->currentRow();
}
void ListBox::SetListIndex(const int& index) {
  list()->setCurrentRow(index);
}

int ListBox::GetTopIndex() const {
  return std::max(0, list()->verticalScrollBar()->value());
}
void ListBox::SetTopIndex(const int& index) {
  QListWidgetItem* item = list()->item(index);
  if (item) list()->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

int ListBox::GetBorderStyle() const {
  return list()->frameShape() == QFrame::NoFrame ? 0 : 1;
}
void ListBox::SetBorderStyle(const int& style) {
  list()->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
}

double ListBox::LineHeight() const {
  return (RowPixels(list(), list()->font()) + 2 * list()->frameWidth()) * OuterUnitsPerPixel();
}

void ListBox::AddItem(const QString& item) {
  list()->addItem(item);
}
void ListBox::RemoveItem(int index) {
  delete list()->takeItem(index);
}
void ListBox::Clear() {
  list()->clear();
}
int ListBox::ListCount() const {
  return list()->count();
}

QString ListBox::List(int index) const {
  const QListWidgetItem* item = list()->item(index);
  return item ? item->text() : QString();
}

void ListBox::CopyFrom(const ListBox& other) {
  Control::CopyFrom(other);
  TextStyle::CopyFrom(other);
  BorderStyle = other.BorderStyle;
}

}  // namespace forms
