#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace forms {
class Form;
}

namespace mainwindow {

// The table window's own frame and title bar, placed on the window itself in twips: the skin the
// frame is painted from, the icon, the title, the drag strip and the close and minimise buttons.
struct WindowFrameControls {
  explicit WindowFrameControls(forms::Form& window);

  forms::Image Skin;  // the frame bitmap, never shown itself
  forms::Image ImgIcon;
  forms::Label lcaption;
  forms::Label LbMove;  // the drag strip
  // Element 0 is the button; 1, 2 and 3 hold its normal, hover and pressed pictures.
  forms::ControlArray<forms::Image> ImgClose;
  forms::ControlArray<forms::Image> ImgMin;
};

}  // namespace mainwindow
