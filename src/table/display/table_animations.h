#pragma once

#include <QString>
#include <array>

#include "table/animation_controls.h"
#include "table/table_state.h"

namespace table {

// The captions the seat-change notice cycles through while the server changes the seats.
extern const std::array<QString, 4> ShuffleTexts;

// The picture animation of command 13: three pictures in the middle of the table, 1.5 s each.
// A start while it runs begins again from the first picture.
void StartLotteryAnimation(AnimationControls& a, TableState& table);
// Hides the pictures and stops the animation at once.
void StopLotteryAnimation(AnimationControls& a, TableState& table);
// The tick of Timer_ani: the next picture, or the end after the third.
void Timer_ani_Timer(AnimationControls& a, TableState& table);

// The seat-change notice: the label cycles through the texts with a growing row of dots until the
// seat change ends (EndSeatChange); the first text stays for two intervals.
void StartSeatChangeAnimation(AnimationControls& a, TableState& table);
// The tick of TimerShuffle.
void TimerShuffle_Timer(AnimationControls& a, TableState& table);

}  // namespace table
