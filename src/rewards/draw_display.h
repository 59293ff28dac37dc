#pragma once

class Client;

namespace rewards {

// The draw-result display: a glowing frame whose digit sprites spin, speed up and stop on the amount
// drawn, right-aligned.

// One step, every tick while myPrizeAnimOn; it runs only while a draw result is pending.
void AnimateDrawResult(Client& c);
// Starts it: the frame shows at once, the digits from the next tick.
void StartDrawDisplay(Client& c);
// The frame shown and running, the digits standing on the amount at once.
void ShowDrawWithFinalDigits(Client& c);
// Every digit and the frame paused and hidden; the display ends.
void CloseDrawDisplay(Client& c);

}  // namespace rewards
