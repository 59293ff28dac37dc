#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>

// Pictures a hostile web server sends: small files that decode to far more than their size, and
// plain small pictures of each format.

// A picture of one colour in a format Qt writes ("png", "jpeg", "bmp", "ppm", ...), from pixels of
// the given kind: a PNG of 64-bit pixels has 16 bits a channel.
QByteArray WrittenPicture(const char* format, QSize size = {8, 6}, QImage::Format pixels = QImage::Format_RGB32);

// An 8-bit RGB PNG of side × side black pixels. Its image data is written as the longest
// back-references deflate has, so a huge one is small and made at once: 5600 × 5600 takes 91 KB.
QByteArray BlackPng(int side);

// A zlib stream of count zero bytes, made at once and small however many.
QByteArray ZlibZeros(std::uint64_t count);
// A PNG chunk: its length, type, data and check sum.
QByteArray PngChunk(const char* type, const QByteArray& data);
// BlackPng(side) with the chunks given before its image data and after it, its image data cut in
// chunks of idatBytes.
QByteArray BlackPngWith(int side, const QByteArray& beforeImage, const QByteArray& afterImage,
                        int idatBytes = 1 << 30);
// A JPEG segment: its marker's code, length and body.
QByteArray JpegSegment(std::uint8_t code, const QByteArray& body);

// BlackPng(side) carrying `chunks` compressed text chunks, each inflating to `inflated` zero bytes:
// before the image data, where a reader meets them on its way to the size, or after it.
enum class TextChunk { Compressed, International };  // zTXt, iTXt
QByteArray TextBombPng(int side, TextChunk kind, int chunks, std::uint64_t inflated, bool afterImage = false);

// A progressive JPEG of 512 × 512 grey pixels: a DC scan, an AC scan, then `refinements` AC
// refinement scans of 12 bytes, each one run of empty blocks over all 4096. A bad last scan names
// component 7, which the frame has not, so the decode fails after all the others.
QByteArray ManyScanJpeg(int refinements, bool badLastScan = false);

// The picture as an interlaced PNG of 8-bit RGBA, its image data in stored deflate blocks.
QByteArray InterlacedPng(const QImage& picture);

// The picture as a JPEG of CMYK, as print programs write it (with the Adobe marker, inverted).
QByteArray CmykJpeg(const QImage& picture);

// An icon file (ICO) or cursor file (CUR) of one entry holding the PNG. Its directory gives the
// entry as 16 × 16, whatever the PNG holds.
enum class IconKind { Icon = 1, Cursor = 2 };
QByteArray IconHolding(const QByteArray& png, IconKind kind);
