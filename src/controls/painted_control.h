#pragma once

#include "controls/paint_widget.h"
#include "platform/forms/control.h"

namespace forms {
class Container;
}

namespace controls {

// A control drawn by the program itself on a PaintWidget.
class PaintedControl : public forms::Control {
 protected:
  explicit PaintedControl(forms::Container& parent, Input input = Input::Taken);
  ~PaintedControl() override;

  PaintWidget* surface() const { return static_cast<PaintWidget*>(widget()); }
};

}  // namespace controls
