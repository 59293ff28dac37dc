#pragma once

class Client;

namespace table {

// The steps of the main loop for the countdowns. The tick decides when each
// runs (its switch and counter) and resets the counters after them.

// After the chat blink, in this order: when showHandAsked, loggedIn and secondTicks >= 20; when
// callCardCountdownOn, loggedIn and secondTicks >= 20; when loggedIn and playCountdownOn (the step
// tests its one second itself); when loggedIn and readyCountdownOn (likewise).
void ShowHandCountdownStep(Client& c);
void CallCardCountdownStep(Client& c);
void PlayCountdownStep(Client& c);
void ReadyCountdownStep(Client& c);

}  // namespace table
