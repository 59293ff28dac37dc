#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

#include "picture_catalog.h"

// Shared drawing tools of the picture generator.
namespace art {

// The font every text of the artwork uses, loaded from one file so that the output does not
// depend on the machine's font configuration.
class Studio {
 public:
  // Loads the font file; isValid() tells whether it could be used.
  explicit Studio(const QString& fontPath);
  bool isValid() const { return !family_.isEmpty(); }
  QFont font(qreal pixelSize, bool bold = true) const;
  // The largest font up to maxPixelSize whose rendering of text fits into size.
  QFont fittedFont(const QString& text, QSizeF size, qreal maxPixelSize, bool bold = true) const;

 private:
  QString family_;
};

// A transparent image of the size with draw(painter, the image's rectangle) painted on it,
// antialiased.
QImage PaintImage(int width, int height, const std::function<void(QPainter&, const QRectF&)>& draw);

struct ThemeColours {
  QColor top, bottom, edge, text, shadow;
};
ThemeColours ColoursOf(Theme theme, State state);

// A glossy rounded plate filling rect.
void DrawPlate(QPainter& p, const QRectF& rect, Theme theme, State state, qreal radius);
// Text centred in rect with a one-pixel shadow.
void DrawShadowedText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, QColor colour,
                      QColor shadow);
// A caption fitted into rect and drawn in the theme's text colours.
void DrawCaption(QPainter& p, const Studio& studio, const QRectF& rect, const QString& text, Theme theme,
                 State state);

// The outline of a card suit (suit row 0..3: diamond, club, heart, spade) filling rect.
QPainterPath SuitPath(int suitRow, const QRectF& rect);
QColor SuitColour(int suitRow);
// A five-pointed star centred in rect.
QPainterPath StarPath(const QRectF& rect);

// A small symbol drawn into rect in the colour.
void DrawGlyph(QPainter& p, const QRectF& rect, Glyph glyph, QColor colour);

}  // namespace art
