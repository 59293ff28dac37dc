/*
 * Paints its pictures in code from a few wood, cloth and gold colours, with most shapes scaled
 * from the requested size. TableFeltDrawing and WoodBarDrawing return closures that repaint from a
 * small piece of held pixels, and TableFelt passes its closure to forms::DrawnPicture to get a
 * pixmap. The other functions return finished pixmaps. Those with see-through parts fill with
 * transparent first, because a new QPixmap has undefined content. The closures capture values and
 * no references, so they outlive the call that made them.
 */
#include "ui/table_design_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "platform/forms/drawn_picture.h"
#include "platform/forms/mapped_image.h"
#include "ui/design_colours.h"
#include "ui/row_drawing.h"

namespace ui {

namespace {

const QColor kDarkWood(0x3e, 0x20, 0x0c);
const QColor kLightWood(0x8a, 0x52, 0x22);
const QColor kFeltGround(0x10, 0x2a, 0x1c);

}  // namespace

std::function<void(QPainter&)> TableFeltDrawing(QSize size, Cloth cloth) {
  const int width = size.width();
  const int height = size.height();
  const QRectF table(width * 0.12, height * 0.16, width * 0.76, height * 0.62);
  // At 800 x 600 the table is 608 x 372 at (96, 96) and the rim is 15, so the held box is about
  // 638 x 402 instead of the whole picture.
  const double rim = height / 40.0;
  // Around the table's oval the felt is the bare ground: only the oval's box is held.
  const QRect box =
      table.adjusted(-rim, -rim, rim, rim).toAlignedRect().intersected(QRect(QPoint(0, 0), size));
  QImage oval = forms::ImageMappedAtOnce(box.size(), QImage::Format_RGB32);
  QPainter p(&oval);
  // Shifts the origin so that the shapes below keep the coordinates of the whole picture.
  p.translate(-box.topLeft());
  p.setRenderHint(QPainter::Antialiasing);
  // The box's corners outside the oval get the same colour the closure fills around the box, so no
  // seam shows.
  p.fillRect(box, kFeltGround);
  // The wooden rim is the ring between two filled ovals: stroking the oval with a pen that wide
  // cost Qt's stroker three times the fills.
  p.setPen(Qt::NoPen);
  p.setBrush(kLightWood);
  p.drawEllipse(table.adjusted(-rim / 2, -rim / 2, rim / 2, rim / 2));
  // The shade is a circle of half the table's width, so the dark end is nearly reached at the left
  // and right; at 800 x 600 the top and bottom lie 186 of 304 pixels out, about 0.61 of the way.
  QRadialGradient shade(table.center(), table.width() / 2);
  const bool blue = cloth == Cloth::Blue;
  shade.setColorAt(0, blue ? QColor(0x2e, 0x5e, 0x9a) : QColor(0x2e, 0x8a, 0x4e));
  shade.setColorAt(1, blue ? QColor(0x15, 0x30, 0x60) : QColor(0x15, 0x55, 0x2c));
  p.setBrush(shade);
  // Painted after the wood and half a rim inside the table's edge, this leaves a ring one rim wide
  // showing, 15 pixels at a height of 600.
  p.drawEllipse(table.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
  p.setPen(QPen(kDesignGold, 1.5));
  p.setBrush(Qt::NoBrush);
  // The gold line runs on the cloth: at a height of 600 it lies 10 pixels inside the table's edge,
  // while the cloth begins at 7.5.
  p.drawEllipse(table.adjusted(height / 60.0, height / 60.0, -height / 60.0, -height / 60.0));
  // Ended before the capture below, since a QImage that is still being painted on is copied in
  // full instead of shared.
  p.end();
  return [size, box, oval](QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), size), kFeltGround);
    painter.drawImage(box.topLeft(), oval);
  };
}

QPixmap TableFelt(int width, int height, Cloth cloth) {
  return forms::DrawnPicture({width, height}, TableFeltDrawing({width, height}, cloth));
}

std::function<void(QPainter&)> WoodBarDrawing(QSize size) {
  // The height is captured by value because the column is filled at the first paint, after this
  // function has returned.
  return RowsDrawing(size, [height = size.height()](QPainter& p) {
    QLinearGradient wood(0, 0, 0, height);
    wood.setColorAt(0, kLightWood);
    wood.setColorAt(0.5, kDarkWood);
    wood.setColorAt(1, kLightWood.darker(130));
    p.fillRect(QRect(0, 0, 1, height), wood);
    p.setPen(QPen(kDesignGold, 1));
    // Repeated across the bar, these two points become the gold lines along its bottom and top.
    p.drawPoint(0, height - 1);
    p.drawPoint(0, 0);
  });
}

QPixmap SeatOrnament(int width, int height) {
  QPixmap plate(width, height);
  plate.fill(Qt::transparent);
  QPainter p(&plate);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient wood(width / 2.0, height / 2.0, width / 2.0);
  wood.setColorAt(0, kLightWood);
  wood.setColorAt(1, kDarkWood);
  p.setBrush(wood);
  p.setPen(QPen(kDesignGold, 2));
  // The pen is 2 wide and centred on the outline, so the inset of 1 keeps the whole line inside
  // the picture.
  p.drawEllipse(QRectF(1, 1, width - 2, height - 2));
  return plate;
}

QPixmap ClockFace(int width, int height) {
  QPixmap face(width, height);
  face.fill(Qt::transparent);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  // The crown takes the height left over above a square face: 40 x 50 gives a crown of 10 and a
  // disc of 37 x 37 at (1.5, 11.5). A picture wider than high has no crown room and its disc is
  // flattened.
  const double crown = std::max(0, height - width);
  p.setPen(Qt::NoPen);
  p.setBrush(kDesignGold);
  // Reaches 2 pixels past the crown's height so that the disc, painted afterwards, covers its end
  // and leaves no gap.
  p.drawRoundedRect(QRectF(width * 0.375, 0, width * 0.25, crown + 2), 1, 1);
  const QRectF disc(1.5, crown + 1.5, width - 3, height - crown - 3);
  p.setBrush(QColor(0x20, 0x20, 0x28));
  p.setPen(QPen(kDesignGold, 2));
  p.drawEllipse(disc);
  const QPointF centre = disc.center();
  p.setPen(QPen(kDesignGold, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre - QPointF(0, disc.height() * 0.32));
  p.drawLine(centre, centre + QPointF(disc.width() * 0.24, 0));
  return face;
}

QPixmap CaptionCard(int width, int height, const QString& caption) {
  QPixmap card(width, height);
  QPainter p(&card);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(card.rect(), QColor(0x8a, 0x12, 0x12));
  p.setPen(QPen(kDesignGold, 2));
  p.drawRect(QRectF(1, 1, width - 2, height - 2));
  QFont font;
  // Half the card's height, at most 28: a height of 40 gives 20 and a height of 80 gives 28. The
  // height must be at least 2, as Qt takes no pixel size of 0.
  font.setPixelSize(height / 2 > 28 ? 28 : height / 2);
  font.setBold(true);
  p.setFont(font);
  p.drawText(card.rect(), Qt::AlignCenter, caption);
  return card;
}

QPixmap VideoFrame(int width, int height) {
  QPixmap frame(width, height);
  frame.fill(Qt::transparent);
  QPainter p(&frame);
  p.setPen(QPen(kDesignGold, 3));
  // Half the pen's width of 3 is the inset, which keeps the frame whole at the edges; the middle
  // stays transparent for the video.
  p.drawRect(QRectF(1.5, 1.5, width - 3, height - 3));
  return frame;
}

QPixmap WindowIcon(int side) {
  QPixmap icon(side, side);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(side * 0.15, side * 0.05, side * 0.7, side * 0.9);
  p.setPen(QPen(kDesignGold, side / 16.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, side / 10.0, side / 10.0);
  // The spade is a path, not a glyph: the icon is made before the first paint, and a glyph would
  // load a font that nothing else on the table uses.
  QPainterPath spade;  // in a box from -1 to 1
  // Starts at the tip, which is at -1 because y grows downwards, goes down the right side to the
  // foot and comes back up the left as its mirror image.
  spade.moveTo(0, -1);
  spade.cubicTo(0.3, -0.55, 1.0, -0.25, 1.0, 0.22);
  spade.cubicTo(1.0, 0.62, 0.42, 0.72, 0.1, 0.42);
  spade.quadTo(0.1, 0.85, 0.32, 1.0);
  spade.lineTo(-0.32, 1.0);
  spade.quadTo(-0.1, 0.85, -0.1, 0.42);
  spade.cubicTo(-0.42, 0.72, -1.0, 0.62, -1.0, 0.22);
  spade.cubicTo(-1.0, -0.25, -0.3, -0.55, 0, -1);
  p.translate(card.center());
  // Stretches the unit box to 0.4 by 0.46 of the side: at 32 the spade is 12.8 x 14.7 on a card of
  // 22.4 x 28.8.
  p.scale(side * 0.2, side * 0.23);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPath(spade);
  return icon;
}

QPixmap TitleButtonFace(TitleGlyph glyph, ButtonState state, int side) {
  QPixmap face(side, side);
  face.fill(Qt::transparent);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  const bool close = glyph == TitleGlyph::Close;
  QColor ground = close ? QColor(0xb0, 0x30, 0x20) : kLightWood;
  if (state == ButtonState::Hover) ground = ground.lighter(135);
  if (state == ButtonState::Pressed) ground = ground.darker(140);
  const QRectF box(0.5, 0.5, side - 1, side - 1);
  p.setPen(QPen(kDesignGold, 1));
  p.setBrush(ground);
  p.drawRoundedRect(box, side / 6.0, side / 6.0);
  p.setPen(QPen(Qt::white, side / 8.0, Qt::SolidLine, Qt::RoundCap));
  const double in = side * 0.3;
  const double out = side - in;
  // Moves the glyph one pixel right and down to look pushed in; the box is already drawn and stays
  // put.
  if (state == ButtonState::Pressed) p.translate(1, 1);
  if (close) {
    p.drawLine(QPointF(in, in), QPointF(out, out));
    p.drawLine(QPointF(out, in), QPointF(in, out));
  } else {
    // Minimise is a low bar: at a side of 20 it runs from (6, 14) to (14, 14).
    p.drawLine(QPointF(in, out), QPointF(out, out));
  }
  return face;
}

}  // namespace ui
