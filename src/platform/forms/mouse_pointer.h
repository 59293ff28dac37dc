#pragma once

namespace forms {

// The pointer shapes a control's MousePointer takes.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerArrow = 1;
inline constexpr int kPointerSizeAll = 15;  // the four-way move shape
inline constexpr int kPointerCustom = 99;   // the window's own cursor: a pointing hand

}  // namespace forms
