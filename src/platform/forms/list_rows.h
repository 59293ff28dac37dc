#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <deque>
#include <memory>

namespace forms {

// The height of a row of a list in the font: as the style makes a line of text, Latin descenders
// and Chinese, whose fallback font may stand taller than the list's own.
int ListRowPixels(const QWidget* list, const QFont& font);

// How a ListBox sizes and draws its rows.
//
// Every row is as high as the style makes a line of text, measured once per font: the list lays
// itself out without measuring its texts, which would make every added line, and every scroll,
// cost as much as all the lines before.
//
// No row is marked for the pointer over it. A row that is plain text alone (not selected, without
// focus, icon, check or background of its own, one left-aligned line) is drawn with one layout of
// its text, where the style lays it out five times over: the same pixels at a fifth of the cost,
// which matters for the lists that take a new line at every chat line. The pixels come out as the
// style's only with the style whose geometry this repeats; under another style, and for every other
// row, the style draws. The last few texts stay laid out, for the lists that show a line again soon
// (the ticker's upper line takes the lower one's), when several lists share one of these. Drawn
// into a window's pixels, the last few rows are kept too, with what lay beneath each: a row of the
// same text and colour over the same pixels is those pixels again, copied in place of drawing its
// glyphs anew.
class ListRowDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  struct LaidOutText {
    QString text;
    QFont font;
    std::shared_ptr<QTextLayout> layout;
  };
  struct DrawnRow {
    QString text;
    QFont font;
    QColor color;
    QPainter::RenderHints hints;
    QImage beneath;
    QImage drawn;
  };
  // The text laid out on one line in the font, from the recent ones or afresh.
  const QTextLayout& LaidOut(const QString& text, const QFont& font) const;
  // The style's drawing of a plain row: the text in its palette's colour, a margin in from the left,
  // its line's height, rounded up, centred in the row, clipped to the row (a stacked mark may reach
  // past its line). False, and nothing drawn, for a line higher than its row, which the style
  // places otherwise.
  bool PaintPlainRow(QPainter& painter, const QStyleOptionViewItem& row) const;

  mutable QFont font_;
  mutable int pixels_ = 0;
  mutable std::deque<LaidOutText> recent_;
  mutable std::deque<DrawnRow> drawnRows_;
};

}  // namespace forms
