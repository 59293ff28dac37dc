#include "platform/forms/list_rows.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace forms {
namespace {

bool BreaksLines(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  });
}

bool IsPlainRow(const QStyleOptionViewItem& row) {
  constexpr QStyle::State kMarked =
      QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Editing;
  return row.widget && row.widget->style()->name() == QStringLiteral("fusion") && !(row.state & kMarked) &&
         row.features == QStyleOptionViewItem::HasDisplay && row.backgroundBrush.style() == Qt::NoBrush &&
         row.direction == Qt::LeftToRight && row.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
         row.textElideMode == Qt::ElideNone && !BreaksLines(row.text);
}

// The style's drawing of a plain row: the text in its palette's colour, a margin in from the left,
// its line's height, rounded up, centred in the row, clipped to the row (a stacked mark may reach
// past its line). False, and nothing drawn, for a line higher than its row, which the style places
// otherwise.
bool PaintPlainRow(QPainter& painter, const QStyleOptionViewItem& row, const QTextLayout& layout) {
  const QTextLine line = layout.lineAt(0);
  const int textHeight = qCeil(line.height());
  if (textHeight > row.rect.height()) return false;
  const int margin = row.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
  QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(row.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter.save();
  painter.setClipRect(row.rect);
  painter.setPen(row.palette.color(group, QPalette::Text));
  layout.draw(&painter, QPointF(row.rect.left() + margin, row.rect.top() + (row.rect.height() - textHeight) / 2));
  painter.restore();
  return true;
}

constexpr std::size_t kRecentTexts = 4;

}  // namespace

int ListRowPixels(const QWidget* list, const QFont& font) {
  QStyleOptionViewItem line;
  line.initFrom(list);
  line.font = font;
  line.fontMetrics = QFontMetrics(line.font);
  line.features = QStyleOptionViewItem::HasDisplay;
  line.text = QStringLiteral("Xg中");
  return list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), list).height();
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  if (pixels_ == 0 || option.font != font_) {
    font_ = option.font;
    pixels_ = ListRowPixels(option.widget, font_);
  }
  return {1, pixels_};
}

const QTextLayout& ListRowDelegate::LaidOut(const QString& text, const QFont& font) const {
  for (const LaidOutText& recent : recent_) {
    if (recent.text == text && recent.font == font) return *recent.layout;
  }
  auto layout = std::make_shared<QTextLayout>(text, font);
  QTextOption options;
  options.setWrapMode(QTextOption::ManualWrap);
  options.setTextDirection(Qt::LeftToRight);
  options.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  layout->setTextOption(options);
  // Without it every draw would itemize and shape the text again.
  layout->setCacheEnabled(true);
  layout->beginLayout();
  layout->createLine().setPosition(QPointF(0, 0));
  layout->endLayout();
  if (recent_.size() == kRecentTexts) recent_.pop_back();
  recent_.push_front({text, font, std::move(layout)});
  return *recent_.front().layout;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem row = option;
  initStyleOption(&row, index);
  const bool drawn = IsPlainRow(row) && (row.text.isEmpty() || PaintPlainRow(*painter, row, LaidOut(row.text, row.font)));
  if (!drawn) QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace forms
