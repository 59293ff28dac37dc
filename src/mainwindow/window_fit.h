#pragma once

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/list_box.h"
#include "platform/screen.h"

namespace forms {
class Label;
}

namespace ui {
struct WindowFlags;
}

namespace mainwindow {

class MainForm;

// The subsystems' controls the fit styles or places with the surface, lent by their owners: the
// system ticker's two lines (their font), the called-card panel and its card, and the hidden peer
// transport.
struct FittedControls {
  forms::ControlArray<forms::ListBox>& Sysmsg;
  forms::Image& imgBaopai;
  forms::Image& jiaopaoImage;
  forms::Control& P2PSocket1;
};

// The table window fitted to the screen: a screen taller than 768 pixels gets a window 796 pixels
// high with the painted frame and title bar above and below the table surface, a screen wider than
// 1024 pixels one 1040 pixels wide with the frame at the sides; otherwise the window and the table
// surface fill the screen in that direction. A screen smaller than 1024 x 768 takes the small layout
// (ScaleX = ScaleY = 0.78125) with the 800 x 600 background. Then the frame pictures of the table
// surface are placed at the chosen scale.
void FitTableWindow(MainForm& form, const FittedControls& lent, ui::WindowFlags& window,
                    platform::ScreenSize screen);

// The table surface's own frame at the scale, for a surface already sized: its felt (on the small
// layout the 800 x 600 background, the smaller fonts and the bars at 800 pixels); then the bars,
// the seat ornaments, the side seats' names and the called-card panel, in pixels of the surface.
// The window's own frame and title bar stay behind the surface, showing only where it leaves room.
void FitTableSurface(MainForm& form, const FittedControls& lent, float scale);

// Paints the window's own frame from the skin (painted first when the window has none) for its
// present size and places the title bar.
void DrawSkin(MainForm& form);

// The table title (command-line field 5) in the label Location: 2 points smaller when it is longer
// than 10 characters, from 10 points on the small layout.
void ShowTableTitle(forms::Label& location, const ui::WindowFlags& window, const QString& title);

}  // namespace mainwindow
