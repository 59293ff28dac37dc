#pragma once

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <functional>

namespace ui {

// The pictures the small windows are designed with; each carries the window's title and border,
// since the windows have no frame of their own.

// A dark panel with a gold border and the title centred in a strip at the top, titleHeight high;
// a titleHeight of 0 or less gives no strip.
QPixmap PanelBackground(int width, int height, int titleHeight, const QString& title);
// The same panel drawn by a painter at (0, 0), for a window that draws it at each paint instead of
// holding its pixels.
std::function<void(QPainter&)> PanelDrawing(int width, int height, int titleHeight, const QString& title);

// A light face in the colour of the dialogs' note boxes, inside the panels' gold border: the leave
// dialogs' own frame.
QPixmap DialogBackground(int width, int height);

// A line of text at (left, top), height high and vertically centred, in the panel's label colour.
void PaintPanelLabel(QPixmap& panel, int left, int top, int height, const QString& text);

// A light, framed area for dark text.
void PaintTextArea(QPixmap& panel, int left, int top, int width, int height);

}  // namespace ui
