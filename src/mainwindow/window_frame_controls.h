#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace forms {
class Form;
}

namespace mainwindow {

// The table window's own frame, placed on the window itself in twips: the skin the frame is painted
// from, the icon and the title. The title bar's buttons and drag strip are the TitleBar.
struct WindowFrameControls {
  explicit WindowFrameControls(forms::Form& window);

  forms::Image Skin;  // the frame bitmap, never shown itself
  forms::Image ImgIcon;
  forms::Label lcaption;
};

}  // namespace mainwindow
