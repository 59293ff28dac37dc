#pragma once

#include <QPainter>
#include <QPixmap>

namespace mainwindow {

// The frame bitmap of the table window (Skin): 46 x 220 pixels, a title strip 20 pixels high over
// borders 8 pixels wide.
QPixmap SkinPicture();

// Paints the eight frame pieces of the skin for a window of widthTwips x heightTwips: the corners as
// they are, the edges stretched, the centre black.
void PaintSkinFrame(QPainter& painter, const QPixmap& skin, double widthTwips, double heightTwips);

}  // namespace mainwindow
