#pragma once

#include <QImage>
#include <vector>

#include "paint_kit.h"
#include "picture_catalog.h"

// The drawings of the picture generator, one function per family of looks.
namespace art {

// One image per entry, or the frames of an animation (emoticons).
std::vector<QImage> DrawPicture(const Studio& studio, const PictureEntry& entry);

QImage DrawCard(const Studio& studio, const PictureEntry& entry);         // card faces and the back
QImage DrawControl(const Studio& studio, const PictureEntry& entry);      // buttons, tabs, rows, stamps
QImage DrawSeatPicture(const Studio& studio, const PictureEntry& entry);  // bubbles, avatars, badges
std::vector<QImage> DrawEmoticon(const Studio& studio, const PictureEntry& entry);  // animation frames
QImage DrawScene(const Studio& studio, const PictureEntry& entry);  // backgrounds, items, sheets

}  // namespace art
