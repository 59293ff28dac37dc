/*
 * Paints one ranking page onto a copy of the background and puts the result into the canvas. The
 * caller's first place is corrected before anything is derived from it; the page texts and up to
 * ten rows then follow from the corrected value. The heading takes the first row height below
 * kTop, and the places go under it in the same columns.
 */
#include "match/sort_list.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/forms/font_faces.h"
#include "platform/forms/picture_box.h"

namespace match {
namespace {

constexpr int kRowHeight = 28;
constexpr int kPlaceX = 25;
constexpr int kNickX = kPlaceX + 55;
constexpr int kScoreX = kNickX + 160;
constexpr int kTop = 68;
const QColor kHeadColor(0, 254, 255);
const QColor kPlaceColors[] = {QColor(255, 229, 0), QColor(3, 255, 0), QColor(0, 254, 255), QColor(255, 255, 255)};

// Draws a text with its top at y.
void DrawAt(QPainter& painter, int x, int y, const QString& text) {
  painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

}  // namespace

int SortPageCount(std::size_t places) {
  const auto rows = static_cast<std::size_t>(kSortRowsPerPage);
  // Rounds up: 21 places fill 2 pages and start a third, so 3.
  return static_cast<int>(places / rows + (places % rows != 0 ? 1 : 0));
}

bool DrawSortList(forms::PictureBox& canvas, const QPixmap& background, const std::vector<SortEntry>& list,
                  SortPageTexts& texts, int& first) {
  // Element 0 is no place, so a list of one element counts as empty.
  const int n = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
  if (n == 0) {
    canvas.Picture = background;
    return false;
  }
  const int pages = SortPageCount(static_cast<std::size_t>(n));
  // With 25 places, 31 or 15 becomes 21. A start equal to n is a page start only when the last
  // page has one place, and the formula then yields that same value.
  if (first >= n || first < 1 || (first - 1) % kSortRowsPerPage != 0) first = (pages - 1) * kSortRowsPerPage + 1;
  const int page = (first - 1) / kSortRowsPerPage + 1;
  texts.pages = QString::number(pages);
  texts.page = QString::number(page);
  texts.label = texts.page + QStringLiteral("/") + texts.pages;

  QImage picture = background.toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  QFont font(forms::InstalledFace(QStringLiteral("宋体")));
  font.setPointSize(12);
  painter.setFont(font);
  painter.setPen(kHeadColor);
  int th = painter.fontMetrics().height();
  const int headY = (kRowHeight - th) / 2 + kTop;
  DrawAt(painter, kPlaceX, headY, QStringLiteral("名次"));
  DrawAt(painter, kNickX, headY, QStringLiteral("昵称"));
  DrawAt(painter, kScoreX, headY, QStringLiteral("积分"));
  font.setPointSize(11);
  painter.setFont(font);
  // The smaller font has its own height, needed to centre the rows.
  th = painter.fontMetrics().height();
  for (int k = 0; k < kSortRowsPerPage; ++k) {
    const int place = first + k;
    if (place > n) break;
    const int y = (k + 1) * kRowHeight + kTop + (kRowHeight - th) / 2 + 3;
    // Places from 4 on share the last colour.
    painter.setPen(kPlaceColors[std::min(place, 4) - 1]);
    const SortEntry& entry = list[static_cast<std::size_t>(place)];
    DrawAt(painter, kPlaceX, y, QString::number(place));
    DrawAt(painter, kNickX, y, QString::fromStdString(entry.SNick));
    DrawAt(painter, kScoreX, y, QString::number(entry.SScore));
  }
  // The painter must finish before the image it draws on is converted.
  painter.end();
  canvas.Picture = QPixmap::fromImage(picture);
  return pages > 1;
}

}  // namespace match
