/*
 * Paints the window's frame in two steps: SkinPicture draws a small bitmap holding every corner
 * and edge, and PaintSkinFrame cuts it into eight pieces and lays them around a window of the
 * given size. Both use the same cuts, so the bitmap and the pieces must change together. Measures
 * are in twips and become pixels in Pixels.
 */
#include "mainwindow/skin_frame.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "platform/forms/units.h"
#include "ui/design_colours.h"

namespace mainwindow {
namespace {

// The skin's cuts, in twips: the left, middle and right columns and the top, middle and bottom rows.
constexpr double kCorner = 120;
// The columns are 120, 450 and 120 wide and add up to 690; the rows are 300, 2880 and 120 high and
// add up to 3300.
constexpr double kTitle = 300;
constexpr double kRightColumn = 570;
constexpr double kBottomRow = 3180;
constexpr double kSkinWidth = 690;
constexpr double kSkinHeight = 3300;

struct Piece {
  QRectF destination;
  QRectF source;
};

QRectF Pixels(double left, double top, double width, double height) {
  const double p = forms::kTwipsPerPixel;
  return {left / p, top / p, width / p, height / p};
}

}  // namespace

QPixmap SkinPicture() {
  const QRectF all = Pixels(0, 0, kSkinWidth, kSkinHeight);
  QPixmap skin(all.size().toSize());
  QPainter p(&skin);
  p.fillRect(all, QColor(0x5a, 0x2e, 0x10));
  const QRectF title = Pixels(0, 0, kSkinWidth, kTitle);
  QLinearGradient shade(title.topLeft(), title.bottomLeft());
  shade.setColorAt(0, QColor(0x9a, 0x5a, 0x22));
  shade.setColorAt(1, QColor(0x4a, 0x24, 0x0a));
  p.fillRect(title, shade);
  p.setPen(QPen(ui::kDesignGold, 1));
  // A 1-pixel pen is centred on its line, so moving the line in by half a pixel keeps it whole on
  // the bitmap's outermost pixels.
  p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
  // Moved out by half a pixel instead, this line falls on the innermost pixel of the borders and
  // so is part of the edge pieces.
  p.drawRect(
      Pixels(kCorner, kTitle, kRightColumn - kCorner, kBottomRow - kTitle).adjusted(-0.5, -0.5, 0.5, 0.5));
  return skin;
}

// Widths below 240 or heights below 420 twips would give the middle pieces a negative size. At
// 15600 x 11940 the top edge is 15360 twips, 1024 pixels, stretched from a slice 8 pixels wide.
void PaintSkinFrame(QPainter& painter, const QPixmap& skin, double widthTwips, double heightTwips) {
  const double w = widthTwips;
  const double h = heightTwips;
  painter.fillRect(Pixels(kCorner, kTitle, w - 2 * kCorner, h - kTitle - kCorner), Qt::black);
  const std::array<Piece, 8> pieces = {{
      {Pixels(0, 0, kCorner, kTitle), Pixels(0, 0, kCorner, kTitle)},
      {Pixels(kCorner, 0, w - 2 * kCorner, kTitle), Pixels(kCorner, 0, kCorner, kTitle)},
      {Pixels(w - kCorner, 0, kCorner, kTitle), Pixels(kRightColumn, 0, kCorner, kTitle)},
      {Pixels(0, kTitle, kCorner, h - kTitle - kCorner), Pixels(0, kTitle, kCorner, kBottomRow - kTitle)},
      {Pixels(w - kCorner, kTitle, kCorner, h - kTitle - kCorner),
       Pixels(kRightColumn, kTitle, kCorner, kBottomRow - kTitle)},
      {Pixels(0, h - kCorner, kCorner, kCorner), Pixels(0, kBottomRow, kCorner, kCorner)},
      {Pixels(kCorner, h - kCorner, w - 2 * kCorner, kCorner), Pixels(kCorner, kBottomRow, kCorner, kCorner)},
      {Pixels(w - kCorner, h - kCorner, kCorner, kCorner),
       Pixels(kRightColumn, kBottomRow, kCorner, kCorner)},
  }};
  for (const Piece& piece : pieces) painter.drawPixmap(piece.destination, skin, piece.source);
}

}  // namespace mainwindow
