#include "ui/table_bars.h"

#include "platform/forms/color.h"

namespace ui {
namespace {

// The side seats' names lie above their ornaments: one line of the seat colour, narrow enough that
// the right one ends inside the table at both scales.
constexpr double kSideNameWidth = 120;
constexpr double kSideNameHeight = 18;

}  // namespace

void DesignSeatLabel(forms::Label& label, double width, double height) {
  label.Width = width;
  label.Height = height;
  label.ForeColor = forms::RGB(128, 255, 255);
}

TableBars::TableBars(forms::Container& tableSurface)
    : imgDinglan{tableSurface},
      img_LDinglan{tableSurface},
      img_MDinglan{tableSurface},
      img_RDinglan{tableSurface},
      img_old_RDinglan{tableSurface},
      img_SP_RDinglan1024{tableSurface},
      img_SP_RDinglan800{tableSurface},
      imgDilan{tableSurface},
      ImageML{tableSurface},
      ImageMR{tableSurface},
      name1{tableSurface},
      name2{tableSurface},
      imgLocation{tableSurface} {
  DesignSeatLabel(name1, kSideNameWidth, kSideNameHeight);
  DesignSeatLabel(name2, kSideNameWidth, kSideNameHeight);
}

}  // namespace ui
