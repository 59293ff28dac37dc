#pragma once

#include <span>

#include "platform/forms/control.h"

namespace forms {

// Brings the controls to the front in their order, the last frontmost: the stacking ZOrder(0) on
// each in turn gives, reached by moving only the widgets out of that order. A raise walks every
// sibling, and the table window has hundreds; a hand of cards redrawn in the order it already has
// then moves nothing. The controls share one container; otherwise each is raised in turn.
void RaiseInOrder(std::span<Control* const> controls);

}  // namespace forms
