#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures a hostile web server sends: small files that decode to far more than their size, and
// plain small pictures of each format.

// A picture of one colour in a format Qt writes ("png", "jpeg", "bmp", "ppm", ...), from pixels of
// the given kind: a PNG of 64-bit pixels has 16 bits a channel.
QByteArray WrittenPicture(const char* format, QSize size = {8, 6}, QImage::Format pixels = QImage::Format_RGB32);

// An 8-bit RGB PNG of side × side black pixels. Its image data is written as the longest
// back-references deflate has, so a huge one is small and made at once: 5600 × 5600 takes 91 KB.
QByteArray BlackPng(int side);

// An icon file (ICO) or cursor file (CUR) of one entry holding the PNG. Its directory gives the
// entry as 16 × 16, whatever the PNG holds.
enum class IconKind { Icon = 1, Cursor = 2 };
QByteArray IconHolding(const QByteArray& png, IconKind kind);
