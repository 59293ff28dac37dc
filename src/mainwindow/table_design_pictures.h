#pragma once

#include <QPixmap>
#include <QString>

namespace mainwindow {

// The pictures the table window is designed with, painted rather than stored.

// The felt of the table surface with the oval of the table, width x height, in green or blue cloth.
enum class Cloth { Green, Blue };
QPixmap TableFelt(int width, int height, Cloth cloth = Cloth::Green);
// A wooden bar of the table's edge.
QPixmap WoodBar(int width, int height);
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

}  // namespace mainwindow
