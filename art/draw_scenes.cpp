/*
 * Paints the larger scenes and the sprite sheets: a video background, exchange goods, digits,
 * prize boxes and jade pictures. DrawScene chooses the painter by look, and each one fills a
 * single image. The sheets hold all their animation frames in that image, and each loop derives
 * its cells from the sheet's size, so the image proportions set the frame size. Other measures are
 * fixed units, which ties those pictures to the sizes they were laid out for.
 */
#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "drawing.h"

namespace art {
namespace {

const QColor kGold(0xff, 0xd2, 0x40);
const QColor kGoldDark(0x8a, 0x58, 0x00);

// The video zoom window background: a dark frame, a title strip with a camera and the screen.
void DrawVideoBackground(QPainter& p, const QRectF& r) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, QColor(0x3a, 0x44, 0x52));
  fill.setColorAt(1, QColor(0x16, 0x1a, 0x20));
  p.fillRect(r, fill);
  p.setPen(QPen(QColor(0x8a, 0x9a, 0xb0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -1.5, -1.5));
  // The strip is 8% of the height but at least 12, the limit for windows up to 150 high. The
  // camera and the screen both take their place from it, so they cannot collide.
  const qreal bar = std::max<qreal>(12, r.height() * 0.08);
  DrawGlyph(p, QRectF(r.left() + 4, r.top() + 2, bar - 2, bar - 4), Glyph::Camera, QColor(0xd8, 0xe0, 0xe8));
  // The screen starts 2 units under the strip and keeps a border of 5 on the other sides.
  const QRectF screen = r.adjusted(5, bar + 2, -5, -5);
  QRadialGradient glow(screen.center(), std::max(screen.width(), screen.height()) * 0.7);
  glow.setColorAt(0, QColor(0x20, 0x30, 0x40));
  glow.setColorAt(1, QColor(0x06, 0x08, 0x0c));
  p.setPen(QPen(QColor(0x50, 0x5c, 0x6c), 1));
  p.setBrush(glow);
  p.drawRect(screen);
}

void DrawExchangeItem(QPainter& p, const Studio& studio, const QRectF& r, int index) {
  p.setPen(QPen(QColor(0xa0, 0x90, 0x70), 1));
  p.setBrush(QColor(0xfc, 0xf8, 0xf0));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  // Zero marks an index that is not a top-up card. Indexes 0 and 1 both show 10, and 8, 9 and 10
  // show 20, 30 and 50.
  const int amounts[] = {10, 10, 0, 0, 0, 0, 0, 0, 20, 30, 50};
  // The bound must equal the table's length and be tested first, as it guards the read beside it.
  // Larger indexes go on to the gift.
  if (index < 11 && amounts[index] > 0) {  // a phone top-up card
    const QRectF card = r.adjusted(10, 22, -10, -22);
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, QColor(0x40, 0x90, 0xf0));
    fill.setColorAt(1, QColor(0x10, 0x40, 0xa0));
    p.setPen(QPen(QColor(0x08, 0x28, 0x60), 1));
    p.setBrush(fill);
    p.drawRoundedRect(card, 6, 6);
    DrawShadowedText(p, card.adjusted(4, 2, -4, -card.height() / 2), "话费", studio.font(16), Qt::white,
                     QColor(0x08, 0x20, 0x50));
    // The amount starts 4 units above the middle of the card, which gives its larger font more
    // height than the line above.
    DrawShadowedText(p, card.adjusted(4, card.height() / 2 - 4, -4, -2),
                     QString::number(amounts[index]) + "元", studio.font(20), kGold,
                     QColor(0x08, 0x20, 0x50));
    return;
  }
  // Any other goods: a wrapped gift in a colour of its own.
  const QColor wrap = QColor::fromHsv((index * 47) % 360, 170, 220);
  const QRectF box = r.adjusted(20, 38, -20, -14);
  p.setPen(QPen(wrap.darker(180), 1));
  p.setBrush(wrap);
  p.drawRect(box);
  p.setBrush(wrap.lighter(120));
  // The lid is 5 wider on each side and reaches 2 units down over the box, so no gap shows between
  // them.
  p.drawRect(QRectF(box.left() - 5, box.top() - 12, box.width() + 10, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  // Drawn after the lid and the box because the ribbon has to cross both.
  p.drawRect(QRectF(box.center().x() - 5, box.top() - 12, 10, box.height() + 12));
  p.setPen(QPen(kGoldDark, 1));
  // The loops have a radius of 10 and sit 10 to either side, so they meet exactly over the ribbon.
  p.drawEllipse(QPointF(box.center().x() - 10, box.top() - 18), 10, 6);
  p.drawEllipse(QPointF(box.center().x() + 10, box.top() - 18), 10, 6);
}

// Ten frames in one column; frame d shows the digit d.
void DrawDigitSheet(QPainter& p, const Studio& studio, const QRectF& r) {
  const qreal frameHeight = r.height() / 10;
  for (int d = 0; d < 10; ++d) {
    const QRectF cell(r.left(), r.top() + d * frameHeight, r.width(), frameHeight);
    const QString text = QString::number(d);
    QPainterPath glyph;
    const QFont f = studio.font(frameHeight * 0.9);
    // The digit becomes a path at the origin and is then moved by the centre of its real outline.
    // That centres the visible shape, so a narrow 1 sits in the middle like the others, whatever
    // the font's spacing.
    glyph.addText(0, 0, f, text);
    const QRectF box = glyph.boundingRect();
    glyph.translate(cell.center() - box.center());
    // The gradient spans the cell and not the glyph, which gives each digit the same shading at
    // the same height.
    QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
    fill.setColorAt(0, QColor(0xff, 0xf4, 0xa0));
    fill.setColorAt(1, QColor(0xf0, 0x90, 0x10));
    p.setPen(QPen(QColor(0x60, 0x20, 0x00), std::max<qreal>(1, frameHeight / 18)));
    p.setBrush(fill);
    p.drawPath(glyph);
  }
}

// Three frames of the prize box, glowing brighter from frame to frame.
void DrawPrizeSheet(QPainter& p, const Studio& studio, const QRectF& r) {
  const qreal frameHeight = r.height() / 3;
  for (int frame = 0; frame < 3; ++frame) {
    const QRectF cell(r.left(), r.top() + frame * frameHeight, r.width(), frameHeight);
    // The box and the panel have fixed widths, and the panel ends at 134 + 458 = 592, so the sheet
    // must be at least that wide.
    const QRectF box(cell.left() + 8, cell.top() + 10, 120, frameHeight - 20);
    QRadialGradient glow(box.center(), box.width() * 0.9);
    // The alpha is 90, 160 and 230 for the three frames. A fourth at this step would be 300,
    // beyond the limit of 255.
    glow.setColorAt(0, QColor(0xff, 0xe0, 0x60, 90 + 70 * frame));
    glow.setColorAt(1, QColor(0xff, 0xa0, 0x00, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(box.center(), box.width() * 0.7, box.height() * 0.75);
    // The hover look is kept for the last and brightest frame.
    DrawPlate(p, box, Theme::Crimson, frame == 2 ? State::Hover : State::Normal, 10);
    DrawShadowedText(p, box, "奖金", studio.font(34), kGold, QColor(0x40, 0x00, 0x00));
    // The panel is left without text.
    const QRectF panel(cell.left() + 134, cell.top() + 28, 458, 64);
    p.setPen(QPen(kGold, 2));
    p.setBrush(QColor(0x30, 0x08, 0x08, 220));
    p.drawRoundedRect(panel, 8, 8);
  }
}

// Four by four frames of a jade disc in a gold ring under the word for congratulations; a shine
// turns around the disc.
void DrawJadeSheet(QPainter& p, const Studio& studio, const QRectF& r) {
  // The width alone sets the cell size and rows use it too, so the sheet has to be square for four
  // rows to fit.
  const qreal side = r.width() / 4;
  for (int frame = 0; frame < 16; ++frame) {
    // Frames fill the rows from left to right: frame 6 is in column 2 of row 1, counted from zero.
    const QRectF cell(r.left() + (frame % 4) * side, r.top() + (frame / 4) * side, side, side);
    const QPointF centre(cell.center().x(), cell.top() + side * 0.58);
    const qreal ring = side * 0.36;
    DrawShadowedText(p, QRectF(cell.left(), cell.top() + 4, side, side * 0.2), "恭喜",
                     studio.font(side * 0.15), kGold, QColor(0x60, 0x20, 0x00));
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(Qt::NoBrush);
    // Sixteen steps of 22.5 degrees make one full turn. Equal colours at stops 0 and 1 hide the
    // seam where the gradient meets itself.
    QConicalGradient goldRing(centre, frame * 22.5);
    goldRing.setColorAt(0, QColor(0xff, 0xf0, 0x90));
    goldRing.setColorAt(0.5, QColor(0xc0, 0x80, 0x10));
    goldRing.setColorAt(1, QColor(0xff, 0xf0, 0x90));
    p.setPen(QPen(QBrush(goldRing), side * 0.05));
    p.drawEllipse(centre, ring, ring);
    QRadialGradient jade(centre - QPointF(ring * 0.2, ring * 0.2), ring);
    jade.setColorAt(0, QColor(0x90, 0xf0, 0xb0));
    jade.setColorAt(1, QColor(0x10, 0x80, 0x48));
    QPainterPath disc;
    disc.addEllipse(centre, ring * 0.8, ring * 0.8);
    QPainterPath hole;
    hole.addEllipse(centre, ring * 0.25, ring * 0.25);
    // Cutting the hole out of the path leaves it unpainted, and the same path serves below as the
    // clip for the shine.
    disc = disc.subtracted(hole);
    p.setPen(QPen(QColor(0x08, 0x50, 0x28), 1.5));
    p.setBrush(jade);
    p.drawPath(disc);
    p.save();
    p.setClipPath(disc);
    const qreal angle = frame * 2 * M_PI / 16;
    // At 0.55 of the ring radius the shine runs about midway between the hole at 0.25 and the rim
    // at 0.8. With y pointing down it moves clockwise, while the gold gradient turns
    // anticlockwise.
    const QPointF shine = centre + QPointF(std::cos(angle), std::sin(angle)) * ring * 0.55;
    QRadialGradient spark(shine, ring * 0.35);
    spark.setColorAt(0, QColor(255, 255, 255, 200));
    spark.setColorAt(1, QColor(255, 255, 255, 0));
    // Filling the whole cell is enough, since the spark fades to nothing at its radius and the
    // clip stops it at the disc.
    p.fillRect(cell, spark);
    // Without this the next frame would still be clipped to this disc.
    p.restore();
  }
}

void DrawJadeFrame(QPainter& p, const Studio& studio, const QRectF& r) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, QColor(0x20, 0x50, 0x30, 230));
  fill.setColorAt(1, QColor(0x08, 0x28, 0x14, 230));
  p.setPen(QPen(kGold, 3));
  p.setBrush(fill);
  // The inset of 2 keeps the 3-wide outline fully inside the image.
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 16, 16);
  const QFont f = studio.font(34);
  // The two texts hug the ends and leave the middle open, from 108 after the left edge to 140
  // before the right: 252 units on a frame 500 wide.
  DrawShadowedText(p, QRectF(r.left() + 12, r.top(), 96, r.height()), "获得", f, kGold,
                   QColor(0x20, 0x10, 0x00));
  DrawShadowedText(p, QRectF(r.right() - 140, r.top(), 128, r.height()), "个翡翠", f, kGold,
                   QColor(0x20, 0x10, 0x00));
}

}  // namespace

QImage DrawScene(const Studio& studio, const PictureEntry& e) {
  return PaintImage(e.width, e.height, [&](QPainter& p, const QRectF& r) {
    switch (e.look) {
      case Look::VideoBackground:
        DrawVideoBackground(p, r);
        break;
      case Look::ExchangeItem:
        DrawExchangeItem(p, studio, r, e.code);
        break;
      case Look::DigitSheet:
        DrawDigitSheet(p, studio, r);
        break;
      case Look::PrizeSheet:
        DrawPrizeSheet(p, studio, r);
        break;
      case Look::JadeSheet:
        DrawJadeSheet(p, studio, r);
        break;
      // The jade frame is the fallback for every look not named above.
      default:
        DrawJadeFrame(p, studio, r);
        break;
    }
  });
}

}  // namespace art
