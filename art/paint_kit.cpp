/*
 * Supplies the shared means of drawing: the font, the canvas, theme colours, plates, captions and
 * vector shapes. DrawPlate and DrawCaption both take their colours from ColoursOf, so a plate and
 * its caption match when they get the same theme and state. Captions pass through fittedFont for
 * their size and DrawShadowedText for the painting. Suits and most glyph parts are given in unit
 * coordinates, which At maps onto the target rectangle. The drawing helpers don't restore the
 * painter's pen, brush or font.
 */
#include "paint_kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QStringList>
#include <cmath>

namespace art {

// Needs a running QGuiApplication, as the font database belongs to it. If the file can't be loaded
// or holds no family, the constructor leaves family_ as it was initialised, and main finds out
// through isValid.
Studio::Studio(const QString& fontPath) {
  const int id = QFontDatabase::addApplicationFont(fontPath);
  if (id < 0) return;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (!families.isEmpty()) family_ = families.front();
}

// Rounds to whole pixels and keeps at least 1, because setPixelSize rejects zero and less.
// NoFontMerging stops Qt from borrowing missing characters from other installed fonts, and
// NoSubpixelAntialias avoids coloured fringes, which would show on a transparent background.
QFont Studio::font(qreal pixelSize, bool bold) const {
  QFont f(family_);
  f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(
      QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
  return f;
}

// Tries sizes from the largest down in steps of one pixel and returns the first that fits, with 2
// pixels of tolerance in height. A limit of 8.5 tries 8.5, 7.5 and 6.5, which font rounds to 9, 8
// and 7. After that 6 is returned unmeasured, so very long text can still overflow.
QFont Studio::fittedFont(const QString& text, QSizeF size, qreal maxPixelSize, bool bold) const {
  for (qreal px = maxPixelSize; px > 6; px -= 1) {
    const QFont f = font(px, bold);
    const QFontMetricsF m(f);
    if (m.horizontalAdvance(text) <= size.width() && m.height() <= size.height() + 2) return f;
  }
  return font(6, bold);
}

QImage PaintImage(int width, int height, const std::function<void(QPainter&, const QRectF&)>& draw) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so without this the parts left unpainted would hold
  // garbage.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  draw(p, QRectF(0, 0, width, height));
  p.end();
  return img;
}

// The theme gives the normal colours first, and the state then changes them, so the second switch
// relies on the first having filled c.
ThemeColours ColoursOf(Theme theme, State state) {
  ThemeColours c;
  switch (theme) {
    case Theme::Wood:
      c = {QColor(0xc4, 0x84, 0x44), QColor(0x74, 0x42, 0x18), QColor(0x3a, 0x1e, 0x08),
           QColor(0xff, 0xf0, 0xc8), QColor(0x2a, 0x14, 0x04)};
      break;
    case Theme::Amber:
      c = {QColor(0xff, 0xc8, 0x4c), QColor(0xd8, 0x6a, 0x0c), QColor(0x70, 0x32, 0x04),
           QColor(0xff, 0xff, 0xff), QColor(0x6a, 0x2a, 0x00)};
      break;
    case Theme::Azure:
      c = {QColor(0x70, 0xbc, 0xf2), QColor(0x1c, 0x60, 0xb2), QColor(0x0c, 0x30, 0x60),
           QColor(0xff, 0xff, 0xff), QColor(0x08, 0x24, 0x4c)};
      break;
    case Theme::Jade:
      c = {QColor(0x72, 0xd6, 0x9c), QColor(0x1c, 0x86, 0x4c), QColor(0x0a, 0x44, 0x24),
           QColor(0xff, 0xff, 0xff), QColor(0x06, 0x38, 0x1c)};
      break;
    case Theme::Violet:
      c = {QColor(0xc8, 0x8e, 0xf2), QColor(0x76, 0x30, 0xb4), QColor(0x3a, 0x12, 0x60),
           QColor(0xff, 0xff, 0xff), QColor(0x30, 0x0c, 0x50)};
      break;
    case Theme::Crimson:
      c = {QColor(0xf2, 0x74, 0x70), QColor(0xb0, 0x1c, 0x1c), QColor(0x58, 0x0a, 0x0a),
           QColor(0xff, 0xff, 0xff), QColor(0x48, 0x06, 0x06)};
      break;
    case Theme::Slate:
      c = {QColor(0x8c, 0x98, 0xaa), QColor(0x48, 0x52, 0x62), QColor(0x24, 0x2a, 0x34),
           QColor(0xff, 0xff, 0xff), QColor(0x18, 0x1c, 0x24)};
      break;
  }
  switch (state) {
    case State::Normal:
      break;
    case State::Hover:
      c.top = c.top.lighter(125);
      c.bottom = c.bottom.lighter(135);
      c.edge = QColor(0xff, 0xe0, 0x70);
      // Amber keeps white text, since pale yellow would hardly stand out from its own yellow
      // plate.
      c.text = theme == Theme::Amber ? QColor(0xff, 0xff, 0xff) : QColor(0xff, 0xf8, 0xa0);
      break;
    case State::Pressed:
      // Swapping puts the dark end on top, which makes the plate look pushed in. The factors below
      // therefore apply to the swapped colours: top is the former bottom.
      std::swap(c.top, c.bottom);
      c.top = c.top.darker(115);
      c.bottom = c.bottom.darker(105);
      break;
    case State::Grey: {
      // Replaces a colour by its weighted brightness: Crimson's bottom (176, 28, 28) gives (11 *
      // 176 + 16 * 28 + 5 * 28) / 32 = 78. Plates of different themes can thus still differ in
      // grey, while edge, text and shadow are the same for all.
      auto grey = [](QColor x) {
        const int v = qGray(x.rgb());
        return QColor(v, v, v);
      };
      c = {grey(c.top).darker(105), grey(c.bottom), QColor(0x50, 0x50, 0x50), QColor(0xd8, 0xd8, 0xd8),
           QColor(0x30, 0x30, 0x30)};
      break;
    }
  }
  return c;
}

void DrawPlate(QPainter& p, const QRectF& rect, Theme theme, State state, qreal radius) {
  const ThemeColours c = ColoursOf(theme, state);
  // Half a pixel inwards puts the one-pixel outline on pixel centres, so antialiasing doesn't
  // smear it over two rows.
  const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, c.top);
  fill.setColorAt(1, c.bottom);
  p.setPen(QPen(c.edge, 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
  // The gloss on the upper half.
  const QRectF gloss = r.adjusted(1.5, 1.5, -1.5, -r.height() / 2);
  // The gloss is half of r less 1.5 pixels high, so plates up to 6 pixels high go without it. A
  // square plate has radius 0, hence the lower bound on radius - 1.
  if (gloss.height() > 1 && state != State::Grey) {
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(gloss, std::max<qreal>(0, radius - 1), std::max<qreal>(0, radius - 1));
  }
}

// The shadow goes first, one pixel down and right, so that the text covers it.
void DrawShadowedText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, QColor colour,
                      QColor shadow) {
  p.setFont(font);
  p.setPen(shadow);
  p.drawText(rect.translated(1, 1), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(rect, Qt::AlignCenter, text);
}

// The size limit is 0.62 of the height but at most 22: a 30-pixel rectangle allows 18.6, and from
// 36 pixels up the cap applies. The text is measured against the inset area yet centred in rect,
// which has the same centre.
void DrawCaption(QPainter& p, const Studio& studio, const QRectF& rect, const QString& text, Theme theme,
                 State state) {
  const ThemeColours c = ColoursOf(theme, state);
  const QRectF inner = rect.adjusted(3, 1, -3, -1);
  const QFont f = studio.fittedFont(text, inner.size(), std::min<qreal>(rect.height() * 0.62, 22));
  DrawShadowedText(p, rect, text, f, c.text, c.shadow);
}

namespace {

// Maps 0 to 1 onto each side of r separately, so shapes stretch with a rectangle that isn't
// square. Values beyond 1 land outside it.
QPointF At(const QRectF& r, qreal x, qreal y) {
  return {r.left() + x * r.width(), r.top() + y * r.height()};
}

QPainterPath Circle(const QRectF& r, qreal cx, qreal cy, qreal radius) {
  QPainterPath path;
  path.addEllipse(At(r, cx, cy), radius * r.width(), radius * r.height());
  return path;
}

QPainterPath Polygon(const QRectF& r, std::initializer_list<QPointF> unitPoints) {
  QPolygonF poly;
  for (const QPointF& u : unitPoints) poly << At(r, u.x(), u.y());
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

}  // namespace

// Rows 0 to 2 are diamond, club and heart; any other value gives a spade. The parts are united
// rather than added to one path, because the default odd-even fill would leave holes where they
// overlap.
QPainterPath SuitPath(int suitRow, const QRectF& rect) {
  switch (suitRow) {
    case 0:
      return Polygon(rect, {{0.5, 0.0}, {0.9, 0.5}, {0.5, 1.0}, {0.1, 0.5}});
    case 1:
      // The small last circle closes the gap between the three leaves.
      return Circle(rect, 0.5, 0.27, 0.22)
          .united(Circle(rect, 0.26, 0.58, 0.22))
          .united(Circle(rect, 0.74, 0.58, 0.22))
          .united(Polygon(rect, {{0.5, 0.45}, {0.62, 0.98}, {0.38, 0.98}}))
          .united(Circle(rect, 0.5, 0.52, 0.12));
    case 2:
      return Circle(rect, 0.28, 0.3, 0.235)
          .united(Circle(rect, 0.72, 0.3, 0.235))
          .united(Polygon(rect, {{0.06, 0.4}, {0.5, 0.15}, {0.94, 0.4}, {0.5, 0.98}}));
    default:
      return Circle(rect, 0.28, 0.6, 0.22)
          .united(Circle(rect, 0.72, 0.6, 0.22))
          .united(Polygon(rect, {{0.5, 0.0}, {0.94, 0.52}, {0.5, 0.75}, {0.06, 0.52}}))
          .united(Polygon(rect, {{0.5, 0.6}, {0.64, 0.99}, {0.36, 0.99}}));
  }
}

// Must agree with the row order in SuitPath: diamond and heart are red.
QColor SuitColour(int suitRow) {
  return suitRow == 0 || suitRow == 2 ? QColor(0xd0, 0x12, 0x1a) : QColor(0x14, 0x14, 0x18);
}

// Ten corners 36 degrees apart, beginning at the top because y grows downwards, with even ones on
// the outer radius and odd ones on the inner. An 18-pixel square gives radii 9 and 3.78. In an
// oblong rectangle the shorter side sets the size and the star stays centred.
QPainterPath StarPath(const QRectF& rect) {
  QPolygonF poly;
  const QPointF c = rect.center();
  const qreal outer = std::min(rect.width(), rect.height()) / 2, inner = outer * 0.42;
  for (int i = 0; i < 10; ++i) {
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const qreal radius = i % 2 ? inner : outer;
    poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
  }
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

// Starts with a round-capped outline pen and no fill; each case that needs something else changes
// them itself. The line is a seventh of the shorter side but at least 1.2 pixels, so the minimum
// applies below 8.4 pixels.
void DrawGlyph(QPainter& p, const QRectF& r, Glyph glyph, QColor colour) {
  const qreal s = std::min(r.width(), r.height());
  const qreal line = std::max<qreal>(1.2, s / 7);
  QPen pen(colour, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (glyph) {
    case Glyph::Close:
    case Glyph::FrameClose:
      p.drawLine(At(r, 0.25, 0.25), At(r, 0.75, 0.75));
      p.drawLine(At(r, 0.75, 0.25), At(r, 0.25, 0.75));
      break;
    case Glyph::ArrowLeft:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPath(Polygon(r, {{0.7, 0.2}, {0.7, 0.8}, {0.25, 0.5}}));
      break;
    case Glyph::ArrowRight:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPath(Polygon(r, {{0.3, 0.2}, {0.3, 0.8}, {0.75, 0.5}}));
      break;
    case Glyph::DoubleLeft:
    case Glyph::DoubleRight: {
      // Two chevrons side by side.
      const bool left = glyph == Glyph::DoubleLeft;
      // Each chevron is 0.18 wide and covers the same span in both directions; only tip and tail
      // trade places. For the left one at 0.3 the tip is at 0.3 and the tail at 0.48.
      for (qreal x : {0.3, 0.56}) {
        const qreal tip = left ? x : x + 0.18, tail = left ? x + 0.18 : x;
        p.drawPolyline(QPolygonF{At(r, tail, 0.28), At(r, tip, 0.5), At(r, tail, 0.72)});
      }
      break;
    }
    case Glyph::Plus:
      // Only the upright stroke; the case below adds the horizontal one.
      p.drawLine(At(r, 0.5, 0.25), At(r, 0.5, 0.75));
      [[fallthrough]];
    case Glyph::Minus:
      p.drawLine(At(r, 0.25, 0.5), At(r, 0.75, 0.5));
      break;
    case Glyph::FrameMinimise:
      p.drawLine(At(r, 0.25, 0.7), At(r, 0.75, 0.7));
      break;
    case Glyph::FrameRestore:
      p.setPen(QPen(colour, std::max<qreal>(1, line * 0.7)));
      p.drawRect(QRectF(At(r, 0.25, 0.28), At(r, 0.75, 0.72)));
      break;
    // Uses fixed colours and ignores the colour argument.
    case Glyph::Smiley: {
      p.setPen(QPen(QColor(0x8a, 0x50, 0x00), 1));
      p.setBrush(QColor(0xff, 0xd2, 0x30));
      p.drawEllipse(r.adjusted(1, 1, -1, -1));
      p.setBrush(QColor(0x50, 0x28, 0x00));
      p.setPen(Qt::NoPen);
      p.drawEllipse(At(r, 0.36, 0.4), s * 0.06, s * 0.09);
      p.drawEllipse(At(r, 0.64, 0.4), s * 0.06, s * 0.09);
      p.setPen(QPen(QColor(0x50, 0x28, 0x00), std::max<qreal>(1, s / 14), Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(At(r, 0.28, 0.38), At(r, 0.72, 0.74)), 200 * 16, 140 * 16);
      break;
    }
    case Glyph::Speech: {
      p.setPen(QPen(QColor(0x10, 0x40, 0x80), 1));
      p.setBrush(colour);
      QPainterPath bubble;
      bubble.addRoundedRect(QRectF(At(r, 0.06, 0.08), At(r, 0.94, 0.7)), s * 0.2, s * 0.2);
      // The tail starts at 0.6, inside the bubble that ends at 0.7, so the union has a single
      // outline.
      bubble = bubble.united(Polygon(r, {{0.25, 0.6}, {0.45, 0.6}, {0.2, 0.92}}));
      p.drawPath(bubble);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x10, 0x40, 0x80));
      for (qreal x : {0.3, 0.5, 0.7}) p.drawEllipse(At(r, x, 0.39), s * 0.06, s * 0.06);
      break;
    }
    case Glyph::Cigarette: {
      p.setPen(Qt::NoPen);
      // A cigarette lying across the lower half, smoke rising from its lit end.
      p.setPen(QPen(QColor(0x60, 0x50, 0x40), 1));
      p.setBrush(QColor(0xf8, 0xf4, 0xea));
      p.drawRect(QRectF(At(r, 0.04, 0.58), At(r, 0.84, 0.8)));
      p.setBrush(QColor(0xd8, 0x90, 0x40));
      p.drawRect(QRectF(At(r, 0.04, 0.58), At(r, 0.3, 0.8)));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xff, 0x50, 0x10));
      p.drawRect(QRectF(At(r, 0.84, 0.58), At(r, 0.96, 0.8)));
      p.setPen(
          QPen(QColor(0xe8, 0xe8, 0xe8, 220), std::max<qreal>(1.2, s / 12), Qt::SolidLine, Qt::RoundCap));
      // Without this the open smoke curve would be filled with the orange of the lit end.
      p.setBrush(Qt::NoBrush);
      QPainterPath smoke(At(r, 0.9, 0.52));
      smoke.cubicTo(At(r, 0.7, 0.38), At(r, 0.98, 0.26), At(r, 0.8, 0.06));
      p.drawPath(smoke);
      break;
    }
    case Glyph::Camera:
    case Glyph::Snapshot:
      p.setPen(QPen(colour, std::max<qreal>(1, s / 10)));
      p.drawRoundedRect(QRectF(At(r, 0.1, 0.3), At(r, 0.9, 0.88)), s * 0.1, s * 0.1);
      p.drawEllipse(At(r, 0.5, 0.58), s * 0.17, s * 0.17);
      // Both glyphs share body and lens; a filled block on top marks the snapshot, an open hump
      // the camera.
      if (glyph == Glyph::Snapshot) {
        p.setBrush(colour);
        p.drawRect(QRectF(At(r, 0.62, 0.12), At(r, 0.86, 0.3)));
      } else {
        p.drawLine(At(r, 0.32, 0.3), At(r, 0.4, 0.15));
        p.drawLine(At(r, 0.4, 0.15), At(r, 0.6, 0.15));
        p.drawLine(At(r, 0.6, 0.15), At(r, 0.68, 0.3));
      }
      break;
    case Glyph::Magnifier:
      p.setPen(QPen(colour, std::max<qreal>(1, s / 9)));
      p.drawEllipse(At(r, 0.42, 0.42), s * 0.26, s * 0.26);
      p.setPen(QPen(colour, std::max<qreal>(1.5, s / 6), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(At(r, 0.62, 0.62), At(r, 0.86, 0.86));
      break;
    case Glyph::Notes:
      p.setPen(QPen(colour, std::max<qreal>(1, s / 10)));
      p.drawRect(QRectF(At(r, 0.2, 0.1), At(r, 0.8, 0.9)));
      for (qreal y : {0.35, 0.55, 0.75}) p.drawLine(At(r, 0.32, y), At(r, 0.68, y));
      break;
    case Glyph::PersonPlus:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(At(r, 0.36, 0.3), s * 0.17, s * 0.19);
      // The rectangle reaches below r, but only its upper half is drawn, so the shoulders end at
      // (0.55 + 1.3) / 2 = 0.925.
      p.drawChord(QRectF(At(r, 0.06, 0.55), At(r, 0.66, 1.3)), 0, 180 * 16);
      p.setPen(QPen(colour, std::max<qreal>(1, s / 8)));
      p.drawLine(At(r, 0.82, 0.2), At(r, 0.82, 0.56));
      p.drawLine(At(r, 0.64, 0.38), At(r, 1.0, 0.38));
      break;
    case Glyph::Speaker:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPath(
          Polygon(r, {{0.1, 0.36}, {0.3, 0.36}, {0.55, 0.12}, {0.55, 0.88}, {0.3, 0.64}, {0.1, 0.64}}));
      p.setPen(QPen(colour, std::max<qreal>(1, s / 12)));
      p.setBrush(Qt::NoBrush);
      // From -60 to 60 degrees, the side of the ellipse facing away from the speaker.
      p.drawArc(QRectF(At(r, 0.45, 0.25), At(r, 0.85, 0.75)), -60 * 16, 120 * 16);
      break;
    case Glyph::Microphone:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawRoundedRect(QRectF(At(r, 0.36, 0.06), At(r, 0.64, 0.6)), s * 0.14, s * 0.14);
      p.setPen(QPen(colour, std::max<qreal>(1, s / 12)));
      p.setBrush(Qt::NoBrush);
      // The lower half of the ellipse forms the holder; its lowest point, 0.76, is where the stem
      // begins.
      p.drawArc(QRectF(At(r, 0.24, 0.3), At(r, 0.76, 0.76)), 180 * 16, 180 * 16);
      p.drawLine(At(r, 0.5, 0.76), At(r, 0.5, 0.94));
      break;
  }
}

}  // namespace art
