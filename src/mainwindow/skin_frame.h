#pragma once

#include <QPixmap>

namespace mainwindow {

// The frame bitmap of the table window (Skin): 46 x 220 pixels, a title strip 20 pixels high over
// borders 8 pixels wide.
QPixmap SkinPicture();

// Paints the eight frame pieces of the skin onto the window's picture, which covers the whole
// window of widthTwips x heightTwips: the corners as they are, the edges stretched, the centre left
// alone. The picture grows to the window's size when it is smaller.
void PaintSkinFrame(QPixmap& windowPicture, const QPixmap& skin, double widthTwips, double heightTwips);

}  // namespace mainwindow
