#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace ui {

// The pictures the table window is designed with, painted rather than stored.

// The felt of the table surface with the oval of the table, width x height, in green or blue cloth;
// as a drawing, it holds the pixels of the oval's box only.
enum class Cloth { Green, Blue };
QPixmap TableFelt(int width, int height, Cloth cloth = Cloth::Green);
std::function<void(QPainter&)> TableFeltDrawing(QSize size, Cloth cloth);
// A wooden bar of the table's edge, drawn from one column of pixels it holds.
std::function<void(QPainter&)> WoodBarDrawing(QSize size);
// The round plate a side seat sits on.
QPixmap SeatOrnament(int width, int height);
// The clock of the countdown: a stopwatch whose face is as wide as the picture, its crown above.
QPixmap ClockFace(int width, int height);
// A framed card with a caption: the lottery pictures and the ready mark.
QPixmap CaptionCard(int width, int height, const QString& caption);
// The frame around a seat's video view.
QPixmap VideoFrame(int width, int height);

// The table window's icon: a card with a spade.
QPixmap WindowIcon(int side);
// A button of the title bar, side x side, in its normal, hover or pressed state.
enum class TitleGlyph { Close, Minimise };
enum class ButtonState { Normal, Hover, Pressed };
QPixmap TitleButtonFace(TitleGlyph glyph, ButtonState state, int side);

}  // namespace ui
