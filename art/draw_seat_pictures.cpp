/*
 * Paints the small pictures shown at a player's seat, each onto its own transparent canvas.
 * DrawSeatPicture picks the painter by the entry's look, and that look decides what the entry's
 * code means: a tail direction, a face index, a badge level with its frame, a membership level or
 * a plate tier. The painters work in layers from back to front, so the order of the draw calls
 * decides what covers what. Pen, brush and font stay set on the painter between steps.
 */
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "drawing.h"

namespace art {
namespace {

// The side with the tail gives up 14 pixels of the body, and the pointer fills that strip. Its
// base lies 2 pixels inside the body, so the union further down leaves one outline with no line
// between bubble and tail. A value outside the four cases leaves the pointer empty.
void DrawBubble(QPainter& p, const Studio& studio, const QRectF& r, BubbleTail tail, const QString& text) {
  const qreal t = 14;  // room for the tail
  QRectF body = r.adjusted(2, 2, -2, -2);
  QPolygonF pointer;
  switch (tail) {
    case BubbleTail::Left:
      body.setLeft(body.left() + t);
      pointer << QPointF(body.left() + 2, body.center().y() - 8) << QPointF(r.left() + 1, body.bottom() - 6)
              << QPointF(body.left() + 2, body.center().y() + 8);
      break;
    case BubbleTail::Right:
      body.setRight(body.right() - t);
      pointer << QPointF(body.right() - 2, body.center().y() - 8) << QPointF(r.right() - 1, body.bottom() - 6)
              << QPointF(body.right() - 2, body.center().y() + 8);
      break;
    case BubbleTail::UpLeft:
      body.setTop(body.top() + t);
      pointer << QPointF(body.left() + body.width() * 0.22, body.top() + 2)
              << QPointF(r.left() + 8, r.top() + 1)
              << QPointF(body.left() + body.width() * 0.4, body.top() + 2);
      break;
    case BubbleTail::Up:
      body.setTop(body.top() + t);
      pointer << QPointF(body.center().x() - 9, body.top() + 2) << QPointF(body.center().x(), r.top() + 1)
              << QPointF(body.center().x() + 9, body.top() + 2);
      break;
  }
  QPainterPath shape;
  shape.addRoundedRect(body, body.height() * 0.4, body.height() * 0.4);
  QPainterPath tip;
  tip.addPolygon(pointer);
  tip.closeSubpath();
  shape = shape.united(tip);
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
  fill.setColorAt(1, QColor(0xf0, 0xe8, 0xd0));
  p.setPen(QPen(QColor(0x60, 0x48, 0x20), 2));
  p.setBrush(fill);
  p.drawPath(shape);
  // Text longer than one character gets red ink and a limit of 28 pixels, a single character blue
  // ink and 36. It is centred in the body, not in r, so the tail doesn't push it aside.
  const bool bomb = text.size() > 1;
  const QColor ink = bomb ? QColor(0xd0, 0x14, 0x14) : QColor(0x20, 0x40, 0x80);
  const QRectF label = body.adjusted(8, 4, -8, -4);
  DrawShadowedText(p, label, text, studio.fittedFont(text, label.size(), bomb ? 28 : 36), ink,
                   QColor(0xff, 0xd8, 0x80));
}

// Wraps sums past the colour circle, since fromHsv takes hues up to 359: 330 + 4 * 29 = 446
// becomes 86. The remainder of a negative sum stays negative, so pass none.
QColor Hue(int degrees, int saturation, int value) {
  return QColor::fromHsv(degrees % 360, saturation, value);
}

// The index alone fixes the face. From 10 up it is the long-haired variant, and the last digit
// sets the colours: 13 gives n = 3, a backdrop hue of 200 + 93 = 293 and a shirt hue of 330 + 87 =
// 417, wrapped to 57.
void DrawAvatar(QPainter& p, const QRectF& r, int index) {
  const bool female = index >= 10;
  const int n = index % 10;
  QLinearGradient back(r.topLeft(), r.bottomLeft());
  back.setColorAt(0, Hue(200 + n * 31, 70, 250));
  back.setColorAt(1, Hue(200 + n * 31, 150, 190));
  p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
  p.setBrush(back);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

  const QPointF head(r.center().x(), r.top() + r.height() * 0.4);
  const qreal hr = r.width() * 0.2;
  // The cycles of 4 and 3 run out of step, so all ten values of n differ: 3 and 7 share saturation
  // 84 but have values 245 and 235.
  const QColor skin = QColor::fromHsv(25, 60 + 8 * (n % 4), 245 - 10 * (n % 3));
  const QColor hair =
      female ? Hue(10 + n * 23, 160, 90 + 12 * (n % 5)) : Hue(25 + n * 7, 120, 40 + 14 * (n % 5));
  const QColor shirt = Hue(female ? 330 + n * 29 : 190 + n * 37, 170, 200);

  p.setPen(Qt::NoPen);
  if (female) {  // long hair behind the head
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(head.x() - hr * 1.25, head.y() - hr * 1.05, hr * 2.5, hr * 2.6), hr, hr);
  }
  p.setBrush(shirt);
  // Angles count sixteenths of a degree, so this is the upper half of the ellipse: shoulders from
  // 0.68 to 0.99 of the height, while the whole ellipse would reach 1.3.
  p.drawChord(QRectF(r.center().x() - r.width() * 0.4, r.top() + r.height() * 0.68, r.width() * 0.8,
                     r.height() * 0.62),
              0, 180 * 16);
  p.setBrush(skin);
  p.drawRect(QRectF(head.x() - hr * 0.35, head.y() + hr * 0.7, hr * 0.7, hr * 0.6));
  p.drawEllipse(head, hr, hr * 1.1);
  p.setBrush(hair);
  // The half ellipse ends 0.4 hr above the centre of the head, clear of the eyes just below the
  // centre.
  p.drawChord(QRectF(head.x() - hr * 1.05, head.y() - hr * 1.2, hr * 2.1, hr * 1.6), 0, 180 * 16);
  p.setBrush(QColor(0x20, 0x18, 0x10));
  p.drawEllipse(QPointF(head.x() - hr * 0.38, head.y() + hr * 0.1), hr * 0.11, hr * 0.14);
  p.drawEllipse(QPointF(head.x() + hr * 0.38, head.y() + hr * 0.1), hr * 0.11, hr * 0.14);
  p.setPen(QPen(QColor(0xa0, 0x30, 0x30), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(head.x() - hr * 0.35, head.y() + hr * 0.2, hr * 0.7, hr * 0.5), 200 * 16, 140 * 16);
  if (female) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x90, 0x90, 120));
    p.drawEllipse(QPointF(head.x() - hr * 0.6, head.y() + hr * 0.45), hr * 0.16, hr * 0.1);
    p.drawEllipse(QPointF(head.x() + hr * 0.6, head.y() + hr * 0.45), hr * 0.16, hr * 0.1);
  }
}

// Levels outside 0 to 6 take the colour at the nearer end instead of reading past the table.
QColor LevelColour(int level) {
  static const QColor colours[] = {
      QColor(0x90, 0x90, 0x90), QColor(0xc0, 0x78, 0x38), QColor(0xb8, 0xc4, 0xd0), QColor(0xf0, 0xc0, 0x30),
      QColor(0x30, 0xc0, 0x78), QColor(0x30, 0x78, 0xe0), QColor(0xc0, 0x30, 0xd0)};
  return colours[std::clamp(level, 0, 6)];
}

// A shield with "V" and the level; the frames move a shine across it.
void DrawBadge(QPainter& p, const Studio& studio, const QRectF& r, int code) {
  const bool crowned = code == 28;
  // Four frames per level: code 13 is level 3, frame 1. Codes 0 to 27 cover levels 0 to 6, and 28
  // is level 6 again with a crown and a fifth shine position.
  const int level = crowned ? 6 : code / 4, frame = crowned ? 4 : code % 4;
  QRectF shieldArea = r.adjusted(1, 1, -1, -1);
  // Makes room for the crown, whose base overlaps the tip of the shield by one pixel.
  if (crowned) shieldArea.setTop(r.top() + r.height() * 0.3);
  const QRectF& s = shieldArea;
  QPainterPath shield;
  shield.moveTo(s.left(), s.top() + s.height() * 0.1);
  shield.lineTo(s.center().x(), s.top());
  shield.lineTo(s.right(), s.top() + s.height() * 0.1);
  shield.lineTo(s.right(), s.top() + s.height() * 0.55);
  shield.quadTo(s.right(), s.bottom() - s.height() * 0.1, s.center().x(), s.bottom());
  shield.quadTo(s.left(), s.bottom() - s.height() * 0.1, s.left(), s.top() + s.height() * 0.55);
  shield.closeSubpath();
  const QColor base = LevelColour(level);
  QLinearGradient fill(s.topLeft(), s.bottomRight());
  fill.setColorAt(0, base.lighter(150));
  fill.setColorAt(1, base.darker(140));
  p.setPen(QPen(base.darker(220), 1));
  p.setBrush(fill);
  p.drawPath(shield);
  p.save();
  p.setClipPath(shield);
  // The gradient starts 0.3 of the width further right with each frame, from -0.2 in frame 0 to
  // 1.0 on the crowned badge. Both its ends are fully transparent, so only the band between them
  // lightens the shield. The clip must be undone before the crown is drawn, because the crown lies
  // mostly outside the shield.
  const qreal x = s.left() + s.width() * (frame * 0.3 - 0.2);
  QLinearGradient shine(QPointF(x, s.top()), QPointF(x + s.width() * 0.35, s.bottom()));
  shine.setColorAt(0, QColor(255, 255, 255, 0));
  shine.setColorAt(0.5, QColor(255, 255, 255, 150));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(s, shine);
  p.restore();
  const QString text = "V" + QString::number(level);
  DrawShadowedText(p, s.adjusted(0, -1, 0, -2), text,
                   studio.fittedFont(text, s.size() * 0.8, s.height() * 0.6), QColor(0xff, 0xff, 0xff),
                   base.darker(250));
  if (crowned) {
    const QRectF c(r.left() + r.width() * 0.2, r.top() + 1, r.width() * 0.6, r.height() * 0.3);
    QPolygonF crown;
    crown << QPointF(c.left(), c.bottom()) << QPointF(c.left(), c.top() + c.height() * 0.3)
          << QPointF(c.left() + c.width() * 0.25, c.top() + c.height() * 0.65)
          << QPointF(c.center().x(), c.top())
          << QPointF(c.right() - c.width() * 0.25, c.top() + c.height() * 0.65)
          << QPointF(c.right(), c.top() + c.height() * 0.3) << QPointF(c.right(), c.bottom());
    p.setPen(QPen(QColor(0x80, 0x50, 0x00), 1));
    p.setBrush(QColor(0xff, 0xd0, 0x30));
    p.drawPolygon(crown);
  }
}

void DrawVipCard(QPainter& p, const Studio& studio, const QRectF& r, int level) {
  QLinearGradient fill(r.topLeft(), r.bottomRight());
  fill.setColorAt(0, QColor(0x5a, 0x1c, 0x8c));
  fill.setColorAt(1, QColor(0x24, 0x08, 0x44));
  p.setPen(QPen(QColor(0xf0, 0xc8, 0x50), 2));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
  // Selects frame 1 of the level. The sum is odd, so it can't become 28 and bring in the crown.
  DrawBadge(p, studio, QRectF(r.left() + 18, r.top() + 28, 62, 56), 4 * level + 1);
  const QString title = "VIP" + QString::number(level) + " 会员";
  DrawShadowedText(p, QRectF(r.left() + 90, r.top() + 22, r.width() - 104, 36), title, studio.font(24),
                   QColor(0xff, 0xe0, 0x70), QColor(0x20, 0x00, 0x30));
  p.setFont(studio.font(14, false));
  p.setPen(QColor(0xf0, 0xe0, 0xff));
  p.drawText(QRectF(r.left() + 90, r.top() + 60, r.width() - 104, 24), Qt::AlignCenter, "尊享会员特权");
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd0, 0x30));
  // Level 0 draws no star; with level 6 the last one ends 96 + 120 + 18 = 234 pixels from the left
  // edge, so the card must be wider than that.
  for (int i = 0; i < level; ++i) p.drawPath(StarPath(QRectF(r.left() + 96 + i * 24, r.top() + 90, 18, 18)));
}

// A radius of half the height makes the plate a pill. The tick is a square with a margin of 6
// pixels, and the caption gets the rest: at height 30 the tick spans 6 to 24 and the caption area
// starts at 24.
void DrawReadyMark(QPainter& p, const Studio& studio, const QRectF& r, int tier) {
  static const Theme themes[] = {Theme::Jade, Theme::Azure, Theme::Amber};
  const Theme theme = themes[std::clamp(tier, 0, 2)];
  DrawPlate(p, r, theme, State::Normal, r.height() / 2);
  const QRectF tick(r.left() + 6, r.top() + 6, r.height() - 12, r.height() - 12);
  p.setPen(QPen(QColor(0xff, 0xff, 0xff), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF{QPointF(tick.left(), tick.center().y()),
                           QPointF(tick.left() + tick.width() * 0.4, tick.bottom()),
                           QPointF(tick.right(), tick.top())});
  DrawCaption(p, studio, r.adjusted(tick.width() + 6, 0, 0, 0), "准备", theme, State::Normal);
}

}  // namespace

// Any look without a case of its own becomes a ready mark, so the caller must send only seat looks
// here.
QImage DrawSeatPicture(const Studio& studio, const PictureEntry& e) {
  return PaintImage(e.width, e.height, [&](QPainter& p, const QRectF& r) {
    switch (e.look) {
      case Look::Bubble:
        DrawBubble(p, studio, r, static_cast<BubbleTail>(e.code), QString::fromUtf8(e.caption));
        break;
      case Look::Avatar:
        DrawAvatar(p, r, e.code);
        break;
      case Look::Badge:
        DrawBadge(p, studio, r, e.code);
        break;
      case Look::VipCard:
        DrawVipCard(p, studio, r, e.code);
        break;
      default:
        DrawReadyMark(p, studio, r, e.code);
        break;
    }
  });
}

}  // namespace art
