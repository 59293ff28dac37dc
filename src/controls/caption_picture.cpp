/*
 * Draws a picture stretched over the control with an optional white caption in the middle; the
 * setters store their values and refresh redraws everything from them.
 */
#include "controls/caption_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace controls {

iPic::iPic(forms::Container& parent) : PaintedControl(parent) {}

void iPic::SetFontSize(const int& size) {
  fontSize_ = std::clamp(size, 8, 12);
  refresh();
}

void iPic::SetText(const QString& text) {
  text_ = text;
  refresh();
}

void iPic::SetBackPic(const QPixmap& picture) {
  back_ = picture;
  // A null picture has no size to take, so the control keeps its own.
  if (picture.isNull()) return;
  Width = picture.width() * OuterUnitsPerPixel();
  Height = picture.height() * OuterUnitsPerPixel();
  refresh();
}

void iPic::refresh() {
  QImage& drawing = surface()->ClearDrawing();
  if (!back_.isNull()) {
    QPainter painter(&drawing);
    painter.drawPixmap(drawing.rect(), back_);
    if (!text_.isEmpty()) {
      QFont font = widget()->font();
      font.setPointSize(fontSize_);
      const QFontMetrics metrics(font);
      painter.setFont(font);
      painter.setPen(Qt::white);
      // drawText wants the baseline, hence the ascent: a drawing 40 high and a font 16 high with
      // ascent 12 give 12 + 12 = 24.
      painter.drawText((drawing.width() - metrics.horizontalAdvance(text_)) / 2,
                       (drawing.height() - metrics.height()) / 2 + metrics.ascent(), text_);
    }
  }
  widget()->update();
}

}  // namespace controls
