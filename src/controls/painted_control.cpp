/*
 * Creates the PaintWidget that a control draws on, and detaches the control's callbacks on
 * destruction.
 */
#include "controls/painted_control.h"

#include "platform/forms/container.h"

namespace controls {

PaintedControl::PaintedControl(forms::Container& parent, Input input)
    : Control(&parent, new PaintWidget(parent.Surface()), input) {}

PaintedControl::~PaintedControl() {
  surface()->ClearCallbacks();
}

}  // namespace controls
