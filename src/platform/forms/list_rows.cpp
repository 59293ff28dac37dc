/*
 * Draws the rows of a list and gives them one height per font, keeping two short stores: texts
 * laid out, and finished rows as pixels. A plain row is copied back from its kept pixels when its
 * text, font, colour, render hints and the pixels beneath it all match; otherwise its text is
 * drawn and, where the painter's picture can be read, the result is kept. Rows that are not plain
 * go to Qt's own delegate. The const methods change both stores, so lists that share a delegate
 * share them too.
 */
#include "platform/forms/list_rows.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace forms {
namespace {

// A plain row is laid out as a single line, so text after a break would be lost. Tabs and the
// other control characters below 0x20 count as breaks here too.
bool BreaksLines(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  });
}

// Accepts just the rows whose look PaintPlainRow reproduces. The features must equal HasDisplay
// exactly, so an icon or a check box sends the row to the style, as do a selection, a focus mark
// or a background brush.
bool IsPlainRow(const QStyleOptionViewItem& row) {
  constexpr QStyle::State kMarked = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
  return row.widget && row.widget->style()->name() == QStringLiteral("fusion") && !(row.state & kMarked) &&
         row.features == QStyleOptionViewItem::HasDisplay && row.backgroundBrush.style() == Qt::NoBrush &&
         row.direction == Qt::LeftToRight && row.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
         row.textElideMode == Qt::ElideNone && !BreaksLines(row.text);
}

// The colour the style gives a plain row's text.
QColor TextColor(const QStyleOptionViewItem& row) {
  // An enabled row in a window that is not active takes the Inactive group; a disabled one stays
  // Disabled either way.
  QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(row.state & QStyle::State_Active)) group = QPalette::Inactive;
  return row.palette.color(group, QPalette::Text);
}

// The picture a row is drawn into and where the row lies in it, when the painter draws straight
// into a picture of its own pixels (a window's backing store), at whole pixels, and the paint may
// change the whole row.
std::optional<std::pair<QImage*, QRect>> PixelsOfRow(QPainter& painter, const QRect& rect) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return std::nullopt;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return std::nullopt;
  auto* image = static_cast<QImage*>(device);
  const QTransform shift = painter.deviceTransform();
  // Kept pixels are copied one to one, so scaling, a shift such as 10.5, opacity or another way of
  // blending rules them out.
  if (image->devicePixelRatio() != 1.0 || shift.type() > QTransform::TxTranslate ||
      shift.dx() != std::floor(shift.dx()) || shift.dy() != std::floor(shift.dy()) || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return std::nullopt;
  }
  const QRect at = rect.translated(static_cast<int>(shift.dx()), static_cast<int>(shift.dy()));
  const QRegion paintable = engine->systemClip();
  // An empty system clip means none is set. A clip that covers part of the row is refused, since
  // the copy kept afterwards would lack the text outside it.
  if (!image->rect().contains(at) || (!paintable.isEmpty() && paintable.intersected(at) != QRegion(at))) {
    return std::nullopt;
  }
  return std::pair{image, at};
}

// Whether a picture kept from before holds the pixels of the picture's area at, compared where
// they lie, byte for byte, a line at a time (QImage's own comparison goes pixel by pixel).
bool SamePixels(const QImage& kept, const QImage& picture, const QRect& at) {
  // Pixels that share a byte cannot be compared at a byte offset. With 4 bytes a pixel, an area
  // 100 wide at x = 5 compares 400 bytes from byte 20 of each line.
  if (kept.size() != at.size() || kept.format() != picture.format() || picture.depth() % 8 != 0) return false;
  const auto pixelBytes = static_cast<std::size_t>(picture.depth() / 8);
  const auto lineBytes = static_cast<std::size_t>(at.width()) * pixelBytes;
  const auto fromLeft = static_cast<std::size_t>(at.x()) * pixelBytes;
  for (int y = 0; y < at.height(); ++y) {
    if (std::memcmp(kept.constScanLine(y), picture.constScanLine(at.y() + y) + fromLeft, lineBytes) != 0) {
      return false;
    }
  }
  return true;
}

constexpr std::size_t kRecentTexts = 4;

}  // namespace

// Measures a fixed sample instead of a row's own text, so the height depends on the font, the
// style and the widget alone.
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
  // 0 means not measured yet; a changed font measures again.
  if (pixels_ == 0 || option.font != font_) {
    font_ = option.font;
    pixels_ = ListRowPixels(option.widget, font_);
  }
  return {1, pixels_};
}

// The reference points into recent_ and holds until its entry is dropped, which a later call may
// do.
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
  // The oldest entry goes, not the least used: a hit moves nothing to the front, so after A, B, C,
  // D a fifth text drops A even if A was just drawn.
  if (recent_.size() == kRecentTexts) recent_.pop_back();
  recent_.push_front({text, font, std::move(layout)});
  return *recent_.front().layout;
}

bool ListRowDelegate::PaintPlainRow(QPainter& painter, const QStyleOptionViewItem& row) const {
  const QTextLayout& layout = LaidOut(row.text, row.font);
  const int textHeight = qCeil(layout.lineAt(0).height());
  // Refused before anything is painted, as the caller then has Qt draw the whole row.
  if (textHeight > row.rect.height()) return false;
  const QColor color = TextColor(row);
  const std::optional<std::pair<QImage*, QRect>> pixels = PixelsOfRow(painter, row.rect);
  if (pixels) {
    for (const DrawnRow& drawn : drawnRows_) {
      if (drawn.text != row.text || drawn.font != row.font || drawn.color != color ||
          drawn.hints != painter.renderHints() || !SamePixels(drawn.beneath, *pixels->first, pixels->second)) {
        continue;
      }
      painter.save();
      // The kept pixels already include what lies beneath, so they replace the row instead of
      // being blended over it.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(row.rect.topLeft(), drawn.drawn);
      painter.restore();
      return true;
    }
  }
  // Taken before the text is drawn: a later paint compares its background with this copy.
  QImage beneath;
  if (pixels) beneath = pixels->first->copy(pixels->second);
  // The same inset Qt's common style gives an item's text.
  const int margin = row.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
  painter.save();
  painter.setClipRect(row.rect);
  painter.setPen(color);
  // Whole-number division: text 17 high in a row of 20 starts 1 pixel down.
  layout.draw(&painter, QPointF(row.rect.left() + margin, row.rect.top() + (row.rect.height() - textHeight) / 2));
  painter.restore();
  if (pixels) {
    if (drawnRows_.size() == kRecentTexts) drawnRows_.pop_back();
    drawnRows_.push_front(
        {row.text, row.font, color, painter.renderHints(), std::move(beneath), pixels->first->copy(pixels->second)});
  }
  return true;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // No row is marked for the pointer resting on it, whatever the style would draw.
  QStyleOptionViewItem unmarked = option;
  unmarked.state &= ~QStyle::State_MouseOver;
  // The filled-in copy serves the check and the direct drawing; Qt's delegate gets the unfilled
  // one, which it fills in itself.
  QStyleOptionViewItem row = unmarked;
  initStyleOption(&row, index);
  // A plain row without text counts as drawn, with nothing to paint.
  const bool drawn = IsPlainRow(row) && (row.text.isEmpty() || PaintPlainRow(*painter, row));
  if (!drawn) QStyledItemDelegate::paint(painter, unmarked, index);
}

}  // namespace forms
