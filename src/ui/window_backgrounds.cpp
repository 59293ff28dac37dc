/*
 * Draws the faces of the small windows and the labels and text areas laid on them. PanelBackground
 * renders PanelDrawing's closure into a pixmap, so both forms of the panel look alike.
 * PaintPanelLabel and PaintTextArea paint into a pixmap the caller already holds, so they come
 * after its background.
 */
#include "ui/window_backgrounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "platform/forms/drawn_picture.h"
#include "ui/design_colours.h"
#include "ui/row_drawing.h"

namespace ui {
namespace {

const QColor kLabel(0xf4, 0xec, 0xd8);

QFont PanelFont(int pixelSize, bool bold) {
  QFont font;
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

QPixmap PanelBackground(int width, int height, int titleHeight, const QString& title) {
  return forms::DrawnPicture(QSize(width, height), PanelDrawing(width, height, titleHeight, title));
}

std::function<void(QPainter&)> PanelDrawing(int width, int height, int titleHeight, const QString& title) {
  // Only the shades go through RowsDrawing, since the border and title differ from column to
  // column and are drawn at each paint.
  const auto shades = RowsDrawing({width, height}, [height, titleHeight](QPainter& p) {
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, QColor(0x2c, 0x4a, 0x3a));
    fill.setColorAt(1, QColor(0x12, 0x24, 0x1c));
    p.fillRect(QRectF(0, 0, 1, height), fill);
    if (titleHeight <= 0) return;
    QLinearGradient stripFill(0, 0, 0, titleHeight);
    stripFill.setColorAt(0, QColor(0x6a, 0x3a, 0x18));
    stripFill.setColorAt(1, QColor(0x3e, 0x20, 0x0c));
    p.fillRect(QRectF(0, 0, 1, titleHeight), stripFill);
  });
  return [width, height, titleHeight, title, shades](QPainter& p) {
    // The painter belongs to the caller, so its pen, brush and font are put back at the end.
    p.save();
    shades(p);
    const QRectF all(0, 0, width, height);
    p.setPen(QPen(kDesignGold, 2));
    p.setBrush(Qt::NoBrush);
    if (titleHeight > 0) {
      const QRectF strip(0, 0, width, titleHeight);
      p.drawLine(QPointF(1, titleHeight), QPointF(width - 1, titleHeight));
      // A strip of 30 gives a font of 13; the lower bound keeps the size valid for a strip of 2,
      // where the division gives 0.
      p.setFont(PanelFont(std::max(1, titleHeight * 9 / 20), true));
      p.drawText(strip, Qt::AlignCenter, title);
    }
    // Comes last so that the border lies over the strip's ends.
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.restore();
  };
}

QPixmap DialogBackground(int width, int height) {
  QPixmap dialog(width, height);
  dialog.fill(QPalette().color(QPalette::Window));
  QPainter p(&dialog);
  p.setPen(QPen(kDesignGold.darker(120), 2));
  p.drawRect(QRectF(1, 1, width - 2, height - 2));
  return dialog;
}

void PaintPanelLabel(QPixmap& panel, int left, int top, int height, const QString& text) {
  QPainter p(&panel);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(PanelFont(15, true));
  p.setPen(kLabel);
  // The rectangle ends at the panel's right edge, where longer text is cut off.
  p.drawText(QRect(left, top, panel.width() - left, height), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void PaintTextArea(QPixmap& panel, int left, int top, int width, int height) {
  QPainter p(&panel);
  p.setPen(QPen(kDesignGold.darker(140), 1));
  p.setBrush(QColor(0xfb, 0xf6, 0xe8));
  // The half-pixel inset makes the one-pixel frame fill exactly width x height.
  p.drawRect(QRectF(left + 0.5, top + 0.5, width - 1, height - 1));
}

}  // namespace ui
