#pragma once

#include <QPixmap>

#include "platform/forms/picture_box.h"
#include "ui/table_design_pictures.h"

namespace mainwindow {

// The felts are painted when first shown, not with the table window; a box that holds a picture
// already keeps it.

// Gives the table surface the full-size felt, 1024 x 768, drawn at each paint rather than held.
void GiveFullFelt(forms::PictureBox& box, ui::Cloth cloth);
// Gives it the small layout's felt, 800 x 600.
void GiveSmallFelt(forms::PictureBox& box);
// The full-size background a settings choice shows: the box's picture, or the felt painted now.
QPixmap FullFelt(const forms::PictureBox& box, ui::Cloth cloth);

}  // namespace mainwindow
