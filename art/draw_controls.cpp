/*
 * Paints the window controls, from buttons and tabs to list rows, stamps and the page bar, one
 * image per call. DrawControl picks the painter by look, and many controls start with a shared
 * plate and then put a caption, glyph or frame on top. The entry's code changes meaning with the
 * look: a glyph for icon buttons, the lit button for the page bar and the number of stars for the
 * small strip. Hover and other states only change how a picture is coloured; nothing is kept
 * between calls.
 */
#include <QLinearGradient>
#include <QRadialGradient>

#include "drawing.h"

namespace art {
namespace {

// The radius follows the height up to 24 and then stays at 8; a plate 15 high gets 5.
qreal PlateRadius(const QRectF& r) {
  return std::min<qreal>(r.height() / 3, 8);
}

// Glyphs that are pictures of their own; the others sit on a plate.
bool IsFigure(Glyph g) {
  // The answer decides how hovering shows: a figure gets a glow, the rest a plate in the state's
  // colours. A glyph not listed here falls to the plate.
  switch (g) {
    case Glyph::Smiley:
    case Glyph::Speech:
    case Glyph::Cigarette:
    case Glyph::Camera:
    case Glyph::Magnifier:
    case Glyph::Snapshot:
    case Glyph::Notes:
    case Glyph::PersonPlus:
    case Glyph::Speaker:
    case Glyph::Microphone:
      return true;
    default:
      return false;
  }
}

void DrawIconButton(QPainter& p, const QRectF& r, const PictureEntry& e) {
  const Glyph glyph = static_cast<Glyph>(e.code);
  if (!IsFigure(glyph)) {
    DrawPlate(p, r, e.theme, e.state, std::min<qreal>(r.height() / 4, 5));
    const qreal side = std::min(r.width(), r.height());
    // The glyph is kept square in the middle of an oblong button: on 60 by 24 it gets a 24-unit
    // square, 21.6 after the 5% inset.
    const QRectF square(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    DrawGlyph(p, square.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05), glyph,
              ColoursOf(e.theme, e.state).text);
    return;
  }
  const bool hover = e.state == State::Hover;
  // Figures react to Hover alone; any other state looks like the normal one.
  if (hover) {
    QRadialGradient glow(r.center(), std::max(r.width(), r.height()) / 2);
    glow.setColorAt(0, QColor(0xff, 0xf0, 0x80, 200));
    // The outer stop keeps the same yellow at zero alpha, so the glow fades out without shifting
    // in colour.
    glow.setColorAt(1, QColor(0xff, 0xf0, 0x80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(r);
  }
  const QColor ink = e.theme == Theme::Slate ? (hover ? QColor(0xff, 0xe0, 0x60) : QColor(0xd8, 0xe0, 0xe8))
                                             : (hover ? QColor(0xff, 0xfc, 0xd8) : QColor(0xe8, 0xf4, 0xff));
  DrawGlyph(p, r, glyph, ink);
}

void DrawTab(QPainter& p, const Studio& studio, const QRectF& r, const PictureEntry& e) {
  DrawPlate(p, r, e.theme, e.state, std::min<qreal>(r.height() / 3, 7));
  p.setPen(QPen(e.state == State::Hover ? QColor(0xff, 0xe8, 0x80) : QColor(0xe0, 0xb0, 0x50), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
  // An empty caption leaves just the framed plate. The pointer itself must not be null, as its
  // first character is read.
  if (*e.caption) DrawCaption(p, studio, r, QString::fromUtf8(e.caption), e.theme, e.state);
}

void DrawListRow(QPainter& p, const QRectF& r, State state) {
  const bool hover = state == State::Hover;
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, hover ? QColor(0x6a, 0x44, 0x1c) : QColor(0x42, 0x2a, 0x12));
  fill.setColorAt(1, hover ? QColor(0x46, 0x2a, 0x0e) : QColor(0x26, 0x18, 0x0a));
  p.setPen(QPen(hover ? QColor(0xff, 0xd0, 0x60) : QColor(0x8a, 0x5c, 0x24), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  p.setPen(QPen(QColor(0xff, 0xff, 0xff, 40), 1));
  // The highlight stops 6 units short of each side, which keeps it clear of the corners rounded by
  // 5.
  p.drawLine(QPointF(r.left() + 6, r.top() + 2.5), QPointF(r.right() - 6, r.top() + 2.5));
}

void DrawStamp(QPainter& p, const Studio& studio, const QRectF& r, const QString& text) {
  const QColor red(0xd8, 0x18, 0x18, 235);
  p.save();
  // With the origin moved to the centre before the turn, the stamp tilts about its own middle, and
  // all coordinates below are relative to that point.
  p.translate(r.center());
  p.rotate(-12);
  const QRectF oval(-r.width() / 2 + 6, -r.height() / 2 + 6, r.width() - 12, r.height() - 12);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(red, 4));
  p.drawEllipse(oval);
  p.setPen(QPen(red, 1.5));
  p.drawEllipse(oval.adjusted(7, 7, -7, -7));
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  // Places the stars at 30% of the oval's width on either side of the centre and 36% of its height
  // above it. An oval 100 by 50 has them at (-30, -18) and (30, -18).
  for (qreal x : {-0.3, 0.3}) {
    p.drawPath(StarPath(QRectF(x * oval.width() - 6, -oval.height() * 0.36 - 6, 12, 12)));
  }
  const QRectF label(oval.left() + 12, -oval.height() * 0.2, oval.width() - 24, oval.height() * 0.4);
  p.setFont(studio.fittedFont(text, label.size(), 30));
  p.setPen(red);
  p.drawText(label, Qt::AlignCenter, text);
  p.restore();
}

// The page bar of the exchange window: a bar with the previous and next buttons at its ends.
void DrawPageBar(QPainter& p, const Studio& studio, const QRectF& r, int litHalf) {
  DrawPlate(p, r, Theme::Wood, State::Pressed, 8);
  // The button width is fixed, so the bar must be at least 68 wide to keep the two buttons from
  // overlapping.
  const qreal buttonWidth = 33;
  const QRectF left(r.left() + 1, r.top() + 4, buttonWidth, r.height() - 8);
  const QRectF right(r.right() - buttonWidth - 1, r.top() + 4, buttonWidth, r.height() - 8);
  // A litHalf of 1 lights the left button and 2 the right; other values light neither. The
  // captions below repeat the same test so that text and plate match.
  DrawPlate(p, left, Theme::Amber, litHalf == 1 ? State::Hover : State::Normal, 5);
  DrawPlate(p, right, Theme::Amber, litHalf == 2 ? State::Hover : State::Normal, 5);
  DrawCaption(p, studio, left, "上页", Theme::Amber, litHalf == 1 ? State::Hover : State::Normal);
  DrawCaption(p, studio, right, "下页", Theme::Amber, litHalf == 2 ? State::Hover : State::Normal);
}

void DrawSmallStrip(QPainter& p, const QRectF& r, int stars) {
  p.setPen(QPen(QColor(0x60, 0x40, 0x10), 1));
  p.setBrush(QColor(0x2a, 0x1c, 0x0c));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xc8, 0x30));
  // Stars start at 4, 16.5, 29 and so on, counted from the painter's origin and not from r. The
  // count is not limited to the strip's width, and zero draws none.
  for (int i = 0; i < stars; ++i) p.drawPath(StarPath(QRectF(4 + i * 12.5, 1.5, 10, 10)));
}

}  // namespace

QImage DrawControl(const Studio& studio, const PictureEntry& e) {
  return PaintImage(e.width, e.height, [&](QPainter& p, const QRectF& r) {
    switch (e.look) {
      case Look::Button:
        DrawPlate(p, r, e.theme, e.state, PlateRadius(r));
        DrawCaption(p, studio, r, QString::fromUtf8(e.caption), e.theme, e.state);
        break;
      case Look::IconButton:
        DrawIconButton(p, r, e);
        break;
      case Look::Tab:
        DrawTab(p, studio, r, e);
        break;
      case Look::ListRow:
        DrawListRow(p, r, e.state);
        break;
      case Look::Stamp:
        DrawStamp(p, studio, r, QString::fromUtf8(e.caption));
        break;
      case Look::PageBar:
        DrawPageBar(p, studio, r, e.code);
        break;
      case Look::SmallStrip:
        DrawSmallStrip(p, r, e.code);
        break;
      // The fallback is a plain slate plate that ignores the entry's own theme and state.
      default:
        DrawPlate(p, r, Theme::Slate, State::Normal, PlateRadius(r));
        break;
    }
  });
}

}  // namespace art
