#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "ui/table_bars.h"

namespace ui {

// What the table window gives each subsystem to create its controls on: the window (the parent of
// their timers), the table surface Pic1 every game control lies on, and the bars over it.
struct TableSurface {
  forms::Form& window;
  forms::PictureBox& surface;
  TableBars& bars;
};

}  // namespace ui
