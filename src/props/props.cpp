/*
 * Makes the controls in Attach, which must run before controls() is called.
 */
#include "props/props.h"

#include "props/prop_controls.h"
#include "ui/table_surface.h"

namespace props {

Props::Props() = default;

// Defined here because destroying controls_ needs the complete PropControls, which props.h only
// declares.
Props::~Props() = default;

void Props::Attach(const ui::TableSurface& s, const LentControls& lent) {
  controls_ = std::make_unique<PropControls>(s.window, s.surface, lent);
}

}  // namespace props
