#pragma once

#include "table/animation_controls.h"
#include "table/table_state.h"

namespace table {

// The four captions of the seat-change notice, one after another while the seats change.
inline constexpr const char* kShuffleTexts[] = {"正在随机换座中..", "正在随机换座中...", "正在随机换座中....",
                                                "正在随机换座中....."};

// Shows the seat-change notice in front, its caption from the first text on, stepping every 300 ms.
void StartSeatChangeNotice(AnimationControls& animations, TableState& t);

}  // namespace table
