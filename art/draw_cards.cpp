/*
 * Paints playing cards into images, with DrawCard choosing between a back, a gold special eight
 * and an ordinary face or joker. For the fronts, the card width first selects a CardMetrics, and
 * that one value is handed to the helpers so that indexes, centre area and suit sizes agree.
 * Painting runs from the background up: blank card, corner indexes, then the centre art, and what
 * is drawn later covers what is beneath. Several helpers measure from the painter's origin, so the
 * card rectangle has to start at (0, 0).
 */
#include <QLinearGradient>
#include <QRadialGradient>

#include "drawing.h"

namespace art {
namespace {

// Split like any other code, 16 and 17 would read as suit row 1 with ranks 0 and 1, so PaintFace
// tests for these two values before it divides.
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;

// Rank 15 prints as 2, after the ace at 14. Ranks without a letter print as decimal numbers, so 10
// is the one ordinary rank with two characters.
QString RankText(int rank) {
  switch (rank) {
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    case 14:
      return "A";
    case 15:
      return "2";
    default:
      return QString::number(rank);
  }
}

// Sizes of the corner index and the outline for the three card sizes.
struct CardMetrics {
  // rankFont is also the base for the width of the index column, and cornerSuit is the side of the
  // square that holds the small suit.
  qreal rankFont, cornerSuit, margin, radius;
  bool mirroredCorner;  // the index repeated upside down at the bottom right
};

// The tests run from the widest down, so 90 takes the first row, 89 the second and 69 the last.
// The mirroredCorner flag does more than repeat the index: it also selects the centre layout, the
// court panels and the joker design.
CardMetrics MetricsFor(int width) {
  if (width >= 90) return {24, 14, 4, 6, true};
  if (width >= 70) return {20, 12, 3, 5, true};
  return {17, 11, 2, 4, false};
}

void DrawBlank(QPainter& p, const QRectF& card, const CardMetrics& m, QColor top, QColor bottom,
               QColor border) {
  QLinearGradient fill(card.topLeft(), card.bottomRight());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.setPen(QPen(border, 1));
  p.setBrush(fill);
  // The half-unit inset puts the middle of the one-wide pen inside the card, so the image edge
  // does not cut off half of the outline.
  p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), m.radius, m.radius);
}

// The rank over a small suit, at the top left; the card painter is rotated for the other corner.
void DrawIndex(QPainter& p, const Studio& studio, const CardMetrics& m, const QString& rank, int suitRow) {
  const qreal columnWidth = m.rankFont * 0.95;
  const QRectF rankRect(m.margin, m.margin, columnWidth, m.rankFont * 1.05);
  // The fit is given 2 more units of width than the text rectangle has, 24.8 against 22.8 for a
  // rank font of 24, which leaves a wide rank such as 10 a little larger.
  p.setFont(studio.fittedFont(rank, rankRect.size() + QSizeF(2, 0), m.rankFont));
  p.setPen(SuitColour(suitRow));
  p.drawText(rankRect, Qt::AlignCenter, rank);
  // Centres the suit under the rank column. With the largest metrics the column is 22.8 wide, so
  // the 14-wide suit starts at 4 + 4.4 = 8.4 across and at 4 + 25.2 + 1 = 30.2 down.
  const QRectF suitRect(m.margin + (columnWidth - m.cornerSuit) / 2, rankRect.bottom() + 1, m.cornerSuit,
                        m.cornerSuit);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suitRow));
  p.drawPath(SuitPath(suitRow, suitRect));
}

void DrawBothIndexes(QPainter& p, const Studio& studio, const QRectF& card, const CardMetrics& m,
                     const QString& rank, int suitRow) {
  DrawIndex(p, studio, m, rank, suitRow);
  if (!m.mirroredCorner) return;
  p.save();
  // Moving the origin to the bottom right corner and then turning by 180 degrees makes DrawIndex
  // count its margins from that corner: (4, 4) lands at (width - 4, height - 4). The restore keeps
  // the turn away from the centre art.
  p.translate(card.width(), card.height());
  p.rotate(180);
  DrawIndex(p, studio, m, rank, suitRow);
  p.restore();
}

// The picture area between the corner indexes.
QRectF CentreArea(const QRectF& card, const CardMetrics& m) {
  // Small cards have one index, so the picture takes the lower right, from 36% to 94% of each
  // side.
  if (!m.mirroredCorner)
    return QRectF(card.width() * 0.36, card.height() * 0.36, card.width() * 0.58, card.height() * 0.58);
  // Both index columns are cut away evenly. A card 90 wide loses 28 on each side, which leaves 34
  // for the picture.
  const qreal side = m.margin + m.rankFont;
  return card.adjusted(side, m.margin * 2 + 2, -side, -m.margin * 2 - 2);
}

void DrawCentredSuit(QPainter& p, const QRectF& area, int suitRow, qreal size) {
  // Only the centre of the area matters here; the suit may be larger than the area, as nothing
  // clips it.
  const QRectF r(area.center().x() - size / 2, area.center().y() - size / 2, size, size);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suitRow));
  p.drawPath(SuitPath(suitRow, r));
}

// J, Q and K: a framed court panel with the letter and its suit.
void DrawCourt(QPainter& p, const Studio& studio, const QRectF& area, const QString& rank, int suitRow) {
  const QColor ink = SuitColour(suitRow);
  QLinearGradient fill(area.topLeft(), area.bottomLeft());
  fill.setColorAt(0, QColor(0xfc, 0xf0, 0xd0));
  fill.setColorAt(1, QColor(0xf0, 0xd8, 0xa0));
  p.setPen(QPen(ink, 1.2));
  p.setBrush(fill);
  p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(0xc0, 0x90, 0x30), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area.adjusted(2.5, 2.5, -2.5, -2.5));
  // The letter box spans 8% to 58% of the panel height and the suit begins at 56%, so changing one
  // share means checking the other.
  const QRectF letter(area.left(), area.top() + area.height() * 0.08, area.width(), area.height() * 0.5);
  p.setFont(studio.font(area.height() * 0.44));
  p.setPen(ink);
  p.drawText(letter, Qt::AlignCenter, rank);
  const qreal suit = area.width() * 0.42;
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(
      SuitPath(suitRow, QRectF(area.center().x() - suit / 2, area.top() + area.height() * 0.56, suit, suit)));
}

void DrawJoker(QPainter& p, const Studio& studio, const QRectF& card, const CardMetrics& m, int rank) {
  const bool big = rank == kBigJoker;
  const QColor ink = big ? QColor(0xd0, 0x12, 0x1a) : QColor(0x20, 0x20, 0x28);
  const QString name = big ? "大王" : "小王";
  p.setPen(ink);
  if (m.mirroredCorner) {
    // JOKER read downwards in both corners.
    const qreal letter = m.rankFont * 0.55;
    p.setFont(studio.font(letter));
    for (int turn = 0; turn < 2; ++turn) {
      p.save();
      if (turn == 1) {
        p.translate(card.width(), card.height());
        p.rotate(180);
      }
      const QString word = "JOKER";
      for (int i = 0; i < word.size(); ++i) {
        p.drawText(QRectF(m.margin, m.margin + i * letter * 1.02, letter * 1.3, letter * 1.1),
                   Qt::AlignCenter, word.mid(i, 1));
      }
      p.restore();
    }
  } else {
    p.setFont(studio.font(m.rankFont * 0.85));
    // Small cards have no room for the word, so just the first character of the name tells the two
    // jokers apart.
    p.drawText(QRectF(m.margin, m.margin, m.rankFont, m.rankFont * 1.1), Qt::AlignCenter, name.left(1));
  }
  const QRectF area = CentreArea(card, m);
  // The star takes a smaller share on larger cards because the name has to fit below it.
  const qreal starSize = std::min(area.width(), area.height()) * (m.mirroredCorner ? 0.78 : 0.9);
  const QRectF starRect(area.center().x() - starSize / 2,
                        area.top() + (m.mirroredCorner ? area.height() * 0.06 : 0), starSize, starSize);
  QRadialGradient glow(starRect.center(), starSize / 2);
  glow.setColorAt(0, big ? QColor(0xff, 0xe0, 0x40) : QColor(0xb0, 0xb0, 0xc0));
  glow.setColorAt(1, ink);
  p.setPen(QPen(ink.darker(140), 1));
  p.setBrush(glow);
  p.drawPath(StarPath(starRect));
  if (m.mirroredCorner) {
    // The label gets the height left under the star and 4 extra units on either side; the fitted
    // font adapts the name to that box.
    const QRectF label(area.left() - 4, starRect.bottom() + 2, area.width() + 8,
                       area.bottom() - starRect.bottom());
    p.setFont(studio.fittedFont(name, label.size(), m.rankFont * 0.8));
    p.setPen(ink);
    p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, name);
  }
}

// The size of the suit between the indexes on the larger faces; on the small ones it fills the
// lower right.
qreal CentreSuitSize(const QRectF& card, const QRectF& area, const CardMetrics& m, bool ace) {
  // A card 90 wide gets a suit of 45 for the ace and 36 otherwise. Small cards scale from the area
  // instead, since there the suit is not placed between two indexes.
  return m.mirroredCorner ? card.width() * (ace ? 0.5 : 0.4) : area.width() * (ace ? 0.9 : 0.72);
}

void PaintFace(QPainter& p, const Studio& studio, const QRectF& card, int index) {
  // Codes 16 and 17 are the jokers of suit row 0; every other code is 16 * suit row + rank.
  const bool joker = index == kSmallJoker || index == kBigJoker;
  // Code 46, for example, gives suit row 2 and rank 14, an ace.
  const int suitRow = joker ? 0 : index / 16;
  const int cardRank = joker ? index : index % 16;
  const CardMetrics m = MetricsFor(int(card.width()));
  DrawBlank(p, card, m, QColor(0xff, 0xff, 0xff), QColor(0xf2, 0xef, 0xe6), QColor(0x50, 0x50, 0x58));
  if (joker) {
    DrawJoker(p, studio, card, m, cardRank);
    return;
  }
  const QString text = RankText(cardRank);
  DrawBothIndexes(p, studio, card, m, text, suitRow);
  const QRectF area = CentreArea(card, m);
  // Court panels need the wide layout; on small cards J, Q and K get a plain suit and are told
  // apart by the corner letter.
  if (cardRank >= 11 && cardRank <= 13 && m.mirroredCorner) {
    DrawCourt(p, studio, area, text, suitRow);
  } else {
    DrawCentredSuit(p, area, suitRow, CentreSuitSize(card, area, m, cardRank == 14));
  }
}

// The card with rank 8, suit bit 8 and the flag: an eight of the last suit row on a gold face.
void PaintSpecial(QPainter& p, const Studio& studio, const QRectF& card) {
  constexpr int kSuitRow = 3;
  const CardMetrics m = MetricsFor(int(card.width()));
  DrawBlank(p, card, m, QColor(0xff, 0xf4, 0xc0), QColor(0xf0, 0xc0, 0x50), QColor(0x90, 0x60, 0x08));
  // The red frame grows with the card, 2.5 for a width of 100, and does not fall below 1.
  p.setPen(QPen(QColor(0xc0, 0x10, 0x10), std::max<qreal>(1, card.width() / 40)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(card.adjusted(2.5, 2.5, -2.5, -2.5), m.radius - 1, m.radius - 1);
  DrawBothIndexes(p, studio, card, m, "8", kSuitRow);
  const QRectF area = CentreArea(card, m);
  DrawCentredSuit(p, area, kSuitRow, CentreSuitSize(card, area, m, false));
  const qreal star = card.width() * 0.26;
  p.setPen(QPen(QColor(0x80, 0x00, 0x00), 1));
  p.setBrush(QColor(0xe0, 0x18, 0x18));
  // The star sits in the top right corner, which the two indexes leave free.
  p.drawPath(StarPath(QRectF(card.width() - star - m.margin, m.margin, star, star)));
}

void PaintBack(QPainter& p, const QRectF& r) {
  const QRectF card = r.adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(QColor(0x30, 0x30, 0x40), 1));
  p.setBrush(QColor(0xfa, 0xfa, 0xfa));
  p.drawRoundedRect(card, 6, 6);
  const QRectF field = card.adjusted(4, 4, -4, -4);
  QLinearGradient fill(field.topLeft(), field.bottomRight());
  fill.setColorAt(0, QColor(0x2c, 0x5c, 0xc0));
  fill.setColorAt(1, QColor(0x14, 0x30, 0x80));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(field, 4, 4);
  p.save();
  // The clip holds the hatching inside the blue field. The restore after the loop lifts it again,
  // so the medal is drawn without it.
  p.setClipRect(field.adjusted(1, 1, -1, -1));
  p.setPen(QPen(QColor(0x70, 0x9c, 0xf0, 160), 1));
  const qreal h = r.height();
  // Starting at -h lets the lines that lean right reach the bottom left corner: at a height of 100
  // the first runs from (-100, 0) to (0, 100).
  for (qreal d = -h; d < r.width() + h; d += 8) {
    p.drawLine(QPointF(d, 0), QPointF(d + h, h));
    p.drawLine(QPointF(d + h, 0), QPointF(d, h));
  }
  p.restore();
  // Drawn after the hatching so that its solid fill hides the lines. Its size is fixed at 36 by 48
  // whatever the card size.
  const QRectF medal(field.center().x() - 18, field.center().y() - 24, 36, 48);
  p.setPen(QPen(QColor(0xf0, 0xc8, 0x50), 2));
  p.setBrush(QColor(0x14, 0x2c, 0x70));
  p.drawEllipse(medal);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xc8, 0x50));
  p.drawPath(StarPath(medal.adjusted(6, 10, -6, -10)));
}

}  // namespace

QImage DrawCard(const Studio& studio, const PictureEntry& entry) {
  return PaintImage(entry.width, entry.height, [&](QPainter& p, const QRectF& card) {
    switch (entry.look) {
      case Look::CardBack:
        PaintBack(p, card);
        break;
      case Look::SpecialCard:
        PaintSpecial(p, studio, card);
        break;
      // The face is the fallback for every look not named above, and the one branch that reads
      // entry.code.
      default:
        PaintFace(p, studio, card, entry.code);
        break;
    }
  });
}

}  // namespace art
