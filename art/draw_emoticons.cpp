/*
 * Draws animated faces as a list of eight images, one per step of a loop. DrawEmoticon scales each
 * image to a square of 85 units, and DrawFrame works in those units whatever the real size. Each
 * frame begins with the round head, which may bounce or shake, and the switch then adds eyes,
 * mouth and extras over it. All movement is computed from the phase t, so no frame depends on the
 * one before.
 */
#include <QRadialGradient>
#include <cmath>

#include "drawing.h"

namespace art {
namespace {

// The phase goes from 0 to 7/8 and does not reach 1, which for the sine-driven faces would repeat
// the first frame.
constexpr int kFrames = 8;

// Entry codes are cast straight to these values, so the order is part of the data: Smile is 1 and
// Rich is 18. Add new faces at the end.
enum class Face {
  Smile = 1,
  Laugh,
  Cry,
  Angry,
  Surprised,
  Love,
  Sleepy,
  Cool,
  Wink,
  Tongue,
  Sweat,
  Shy,
  Kiss,
  Dizzy,
  ThumbsUp,
  Puzzled,
  Wave,
  Rich,
};

const QColor kInk(0x50, 0x28, 0x00);

QPainterPath Heart(const QPointF& c, qreal size) {
  QPainterPath h;
  h.moveTo(c.x(), c.y() + size * 0.45);
  h.cubicTo(c.x() - size * 0.9, c.y() - size * 0.1, c.x() - size * 0.35, c.y() - size * 0.75, c.x(),
            c.y() - size * 0.25);
  h.cubicTo(c.x() + size * 0.35, c.y() - size * 0.75, c.x() + size * 0.9, c.y() - size * 0.1, c.x(),
            c.y() + size * 0.45);
  return h;
}

void Eyes(QPainter& p, const QPointF& c, qreal r, qreal openness) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (qreal side : {-1.0, 1.0}) {
    // Openness scales the height alone, and the added 0.6 keeps a thin slit when it is small: for
    // r = 32 the vertical radius is 5.4 at 1 and about 2 at 0.3.
    p.drawEllipse(QPointF(c.x() + side * r * 0.36, c.y() - r * 0.2), r * 0.09, r * 0.15 * openness + 0.6);
  }
}

void Mouth(QPainter& p, const QPointF& c, qreal r, qreal width, qreal startDeg, qreal spanDeg) {
  p.setPen(QPen(kInk, r * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. A start of
  // 200 with a span of 140 passes the bottom and smiles; 20 with 140 passes the top and frowns.
  p.drawArc(QRectF(c.x() - r * width, c.y() - r * 0.1, 2 * r * width, r * 0.7), int(startDeg * 16),
            int(spanDeg * 16));
}

void OpenMouth(QPainter& p, const QPointF& c, qreal r, qreal w, qreal h) {
  p.setPen(QPen(kInk, r * 0.05));
  p.setBrush(QColor(0x90, 0x20, 0x20));
  // Here w and h are radii given as fractions of r, not full widths.
  p.drawEllipse(QPointF(c.x(), c.y() + r * 0.38), r * w, r * h);
}

// One frame of an emoticon; t runs from 0 to 1 over the animation.
void DrawFrame(QPainter& p, const Studio& studio, Face face, qreal t) {
  const qreal wave = std::sin(2 * M_PI * t);
  qreal dx = 0, dy = 0;
  // The absolute value makes the head hop upwards twice per loop and never sink below its resting
  // place.
  if (face == Face::Smile || face == Face::ThumbsUp || face == Face::Puzzled) dy = -std::abs(wave) * 5;
  if (face == Face::Laugh || face == Face::Angry) dx = wave * 3;
  // Features placed from c move with the head; those with plain numbers stay put unless they add
  // dy themselves.
  const QPointF c(42.5 + dx, 44 + dy);
  const qreal r = 32;
  const bool angry = face == Face::Angry;
  QRadialGradient skin(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
  skin.setColorAt(0, angry ? QColor(0xff, 0xa0, 0x70) : QColor(0xff, 0xf0, 0x80));
  skin.setColorAt(1, angry ? QColor(0xe0, 0x30, 0x10) : QColor(0xf0, 0xa8, 0x10));
  p.setPen(QPen(QColor(0xa0, 0x60, 0x00), 1.5));
  p.setBrush(skin);
  p.drawEllipse(c, r, r);

  // A code without a case leaves the bare head.
  switch (face) {
    case Face::Smile:
      Eyes(p, c, r, 1);
      Mouth(p, c, r, 0.45, 200, 140);
      break;
    case Face::Laugh:
      Eyes(p, c, r, 0.3);
      OpenMouth(p, c, r, 0.42, 0.22 + 0.06 * std::abs(wave));
      break;
    case Face::Cry: {
      Eyes(p, c, r, 0.3);
      // A frown uses the top of its arc box, so the box is moved down to bring the curve to mouth
      // height.
      Mouth(p, c + QPointF(0, r * 0.35), r, 0.35, 20, 140);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x50, 0xa0, 0xff, 220));
      for (qreal side : {-1.0, 1.0}) {
        // The right tear runs half a loop apart from the left: at t = 0.75 the left has fallen
        // 21.6 units and the right 7.2.
        const qreal fall = std::fmod(t + (side > 0 ? 0.5 : 0), 1.0) * r * 0.9;
        p.drawEllipse(QPointF(c.x() + side * r * 0.36, c.y() + fall), r * 0.08, r * 0.12);
      }
      break;
    }
    case Face::Angry:
      p.setPen(QPen(kInk, r * 0.08, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(-r * 0.55, -r * 0.5), c + QPointF(-r * 0.15, -r * 0.3));
      p.drawLine(c + QPointF(r * 0.55, -r * 0.5), c + QPointF(r * 0.15, -r * 0.3));
      Eyes(p, c, r, 0.8);
      Mouth(p, c + QPointF(0, r * 0.35), r, 0.35, 20, 140);
      break;
    case Face::Surprised:
      Eyes(p, c, r, 1.3);
      OpenMouth(p, c, r, 0.14 + 0.04 * wave, 0.18 + 0.05 * wave);
      break;
    case Face::Love:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xe8, 0x10, 0x40));
      for (qreal side : {-1.0, 1.0})
        p.drawPath(Heart(c + QPointF(side * r * 0.36, -r * 0.2), r * (0.3 + 0.05 * wave)));
      // Rises from 18 to 7.5 over the eight frames, then starts again at the bottom.
      p.drawPath(Heart(QPointF(70, 18 - t * 12), 10));
      Mouth(p, c, r, 0.4, 200, 140);
      break;
    case Face::Sleepy: {
      p.setPen(QPen(kInk, r * 0.07, Qt::SolidLine, Qt::RoundCap));
      for (qreal side : {-1.0, 1.0})
        p.drawLine(c + QPointF(side * r * 0.5, -r * 0.18), c + QPointF(side * r * 0.2, -r * 0.18));
      OpenMouth(p, c, r, 0.1, 0.1);
      p.setPen(QColor(0x30, 0x60, 0xc0));
      // The letter grows from 10 to 17 while it drifts up and to the right.
      p.setFont(studio.font(10 + 8 * t));
      p.drawText(QPointF(62 + 6 * t, 26 - 14 * t), "Z");
      break;
    }
    case Face::Cool: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x10, 0x10, 0x18));
      p.drawRoundedRect(QRectF(c.x() - r * 0.75, c.y() - r * 0.38, r * 0.65, r * 0.4), 4, 4);
      p.drawRoundedRect(QRectF(c.x() + r * 0.1, c.y() - r * 0.38, r * 0.65, r * 0.4), 4, 4);
      p.drawRect(QRectF(c.x() - r * 0.12, c.y() - r * 0.3, r * 0.24, r * 0.08));
      p.setBrush(QColor(255, 255, 255, 200));
      // The glint slides from the left lens to the right one, ending at 0.4 r right of the centre.
      p.drawEllipse(QPointF(c.x() - r * 0.65 + t * r * 1.2, c.y() - r * 0.28), r * 0.06, r * 0.06);
      Mouth(p, c, r, 0.35, 210, 120);
      break;
    }
    case Face::Wink:
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(QPointF(c.x() - r * 0.36, c.y() - r * 0.2), r * 0.09, r * 0.15);
      // Frames 0 to 3 show the eye open and 4 to 7 closed. The open eye reuses the pen and brush
      // set for the left one.
      if (t < 0.5) {
        p.drawEllipse(QPointF(c.x() + r * 0.36, c.y() - r * 0.2), r * 0.09, r * 0.15);
      } else {
        p.setPen(QPen(kInk, r * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(r * 0.22, -r * 0.2), c + QPointF(r * 0.5, -r * 0.2));
      }
      Mouth(p, c, r, 0.4, 200, 140);
      break;
    case Face::Tongue:
      Eyes(p, c, r, 1);
      Mouth(p, c, r, 0.4, 200, 140);
      p.setPen(QPen(QColor(0xa0, 0x20, 0x30), 1));
      p.setBrush(QColor(0xf0, 0x60, 0x70));
      // Drawn after the mouth so that it covers the line; it sways 3 units to either side.
      p.drawRoundedRect(QRectF(c.x() - r * 0.14 + wave * 3, c.y() + r * 0.5, r * 0.28, r * 0.3), 5, 5);
      break;
    case Face::Sweat:
      Eyes(p, c, r, 0.8);
      Mouth(p, c + QPointF(0, r * 0.1), r, 0.3, 200, 140);
      p.setPen(QPen(QColor(0x20, 0x60, 0xc0), 1));
      p.setBrush(QColor(0x80, 0xc0, 0xff));
      p.drawEllipse(QPointF(c.x() + r * 0.7, c.y() - r * 0.5 + t * r * 0.6), r * 0.1, r * 0.16);
      break;
    case Face::Shy:
      Eyes(p, c, r, 0.5);
      Mouth(p, c, r, 0.25, 210, 120);
      p.setPen(Qt::NoPen);
      // The blush pulses between alpha 110 and 190, within the valid range.
      p.setBrush(QColor(0xff, 0x50, 0x60, int(110 + 80 * std::abs(wave))));
      for (qreal side : {-1.0, 1.0}) p.drawEllipse(c + QPointF(side * r * 0.55, r * 0.15), r * 0.2, r * 0.12);
      break;
    case Face::Kiss:
      Eyes(p, c, r, 0.4);
      p.setPen(QPen(kInk, r * 0.07));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c + QPointF(0, r * 0.4), r * 0.1, r * 0.12);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xe8, 0x10, 0x40));
      p.drawPath(Heart(QPointF(56 + t * 20, 60 - t * 30), 8 + 4 * t));
      break;
    case Face::Dizzy:
      p.setPen(QPen(kInk, r * 0.05));
      p.setBrush(Qt::NoBrush);
      for (qreal side : {-1.0, 1.0}) {
        const QPointF e = c + QPointF(side * r * 0.36, -r * 0.2);
        for (int k = 0; k < 3; ++k) {
          const qreal rr = r * (0.06 + 0.06 * k);
          // Each ring is a three-quarter arc set 90 degrees on from the next smaller one, and all
          // turn 45 degrees per frame, so the loop closes evenly.
          p.drawArc(QRectF(e.x() - rr, e.y() - rr, 2 * rr, 2 * rr), int((t * 360 + k * 90) * 16), 270 * 16);
        }
      }
      OpenMouth(p, c, r, 0.16, 0.1);
      break;
    case Face::ThumbsUp:
      Eyes(p, c, r, 1);
      Mouth(p, c, r, 0.4, 200, 140);
      p.setPen(QPen(QColor(0xa0, 0x60, 0x00), 1));
      p.setBrush(QColor(0xff, 0xd8, 0x60));
      // The hand has fixed coordinates, so dy is added to make it hop with the head.
      p.drawRoundedRect(QRectF(58, 52 + dy, 18, 16), 4, 4);
      p.drawRoundedRect(QRectF(62, 38 + dy, 7, 16), 3, 3);
      break;
    case Face::Puzzled: {
      Eyes(p, c, r, 1);
      Mouth(p, c + QPointF(0, r * 0.3), r, 0.2, 0, 180);
      p.setFont(studio.font(24));
      p.setPen(QColor(0x20, 0x60, 0xd0));
      // Subtracting dy moves the mark against the head: when the head is 5 up, the mark is 5 down.
      p.drawText(QRectF(58, 2 - dy, 26, 28), Qt::AlignCenter, "?");
      break;
    }
    case Face::Wave:
      Eyes(p, c, r, 1);
      Mouth(p, c, r, 0.4, 200, 140);
      // An open hand beside the face, swinging.
      p.save();
      // The new origin is the pivot of the hand, which swings between -40 and 10 degrees.
      p.translate(72, 30);
      p.rotate(-15 + 25 * wave);
      p.setPen(QPen(QColor(0xa0, 0x60, 0x00), 1));
      p.setBrush(QColor(0xff, 0xd8, 0x60));
      // The remainder is nonzero for k = 1 and 2, so the two middle fingers stand 2 units higher.
      // The palm comes last and hides the finger bases.
      for (int k = 0; k < 4; ++k)
        p.drawRoundedRect(QRectF(-6.5 + k * 3.4, -13 - (k % 3 ? 2 : 0), 3, 11), 1.5, 1.5);
      p.drawRoundedRect(QRectF(-9.5, -2, 7, 3.5), 1.5, 1.5);
      p.drawEllipse(QRectF(-7, -5, 14, 13));
      p.restore();
      break;
    case Face::Rich:
      p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
      p.setBrush(QColor(0xff, 0xd0, 0x20));
      for (qreal side : {-1.0, 1.0})
        p.drawEllipse(c + QPointF(side * r * 0.36, -r * 0.2), r * 0.18, r * 0.18);
      Mouth(p, c, r, 0.45, 200, 140);
      // A coin tumbling past.
      p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
      p.setBrush(QColor(0xff, 0xd0, 0x20));
      // The coin falls twice per loop while drifting right. The cosine narrows it as if it were
      // turning, and the added 1 keeps it visible edge-on at t = 0.5.
      p.drawEllipse(QPointF(14 + t * 8, 14 + std::fmod(t * 2, 1.0) * 12),
                    6 * std::abs(std::cos(M_PI * t)) + 1, 6);
      break;
  }
}

}  // namespace

std::vector<QImage> DrawEmoticon(const Studio& studio, const PictureEntry& entry) {
  std::vector<QImage> frames;
  for (int i = 0; i < kFrames; ++i) {
    frames.push_back(PaintImage(entry.width, entry.height, [&](QPainter& p, const QRectF& r) {
      // Width and height scale separately, so an entry that is not square stretches the face.
      p.scale(r.width() / 85.0, r.height() / 85.0);
      // The conversion to qreal matters: integer division would give 0 for every frame and stop
      // the animation.
      DrawFrame(p, studio, static_cast<Face>(entry.code), qreal(i) / kFrames);
    }));
  }
  return frames;
}

}  // namespace art
