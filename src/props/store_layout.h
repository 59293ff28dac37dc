#pragma once

#include "props/prop_controls.h"
#include "props/prop_state.h"
#include "ui/layout_scale.h"

namespace props {

// The props store button, shown over the controls laid out before it, and the plug-in's leave and
// settlement at rest.
void LayoutPropsStore(PropControls& controls, PropState& state, ui::LayoutScale s);

}  // namespace props
