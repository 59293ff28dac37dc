#pragma once

#include "platform/forms/container.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace ui {

// The frame pictures of the table surface: the top and bottom bars, the seat ornaments at the sides
// that the seats are placed against, the side seats' name labels and the bar behind the chat icons.
struct TableBars {
  explicit TableBars(forms::Container& tableSurface);

  forms::Image imgDinglan;  // the top bar of the small layout
  forms::Image img_LDinglan;
  forms::Image img_MDinglan;
  forms::Image img_RDinglan;
  forms::Image img_old_RDinglan;
  forms::Image img_SP_RDinglan1024;
  forms::Image img_SP_RDinglan800;
  forms::Image imgDilan;  // the bottom bar
  forms::Image ImageML;   // the left seat ornament
  forms::Image ImageMR;   // the right seat ornament
  forms::Label name1;     // the name of screen position 1
  forms::Label name2;     // the name of screen position 4
  forms::Image imgLocation;
};

// A seat's text label as designed: its size in pixels of the table surface and the seat colour.
void DesignSeatLabel(forms::Label& label, double width, double height);

}  // namespace ui
