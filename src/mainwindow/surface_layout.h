#pragma once

#include "mainwindow/advert_frames.h"
#include "ui/layout_scale.h"
#include "ui/table_bars.h"

namespace mainwindow {

// The window's own controls of the table surface that the layout places after its bars.

// The bar behind the chat icons, stretched.
void PlaceChatIconBar(ui::TableBars& bars, ui::LayoutScale s);
// The advert pictures and the first web frame over the bird picture.
void PlaceAdverts(AdvertFrames& ads, ui::LayoutScale s);

}  // namespace mainwindow
