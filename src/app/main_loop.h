#pragma once

namespace app {

class Program;

// MainForm.TimerBong_Timer: one tick of the main loop. It switches TimerBong off first and on again
// last, on every path, so ticks never overlap.
void TimerBong_Timer(Program& c);

}  // namespace app
