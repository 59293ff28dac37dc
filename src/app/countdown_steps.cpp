/*
 * Each step here has an empty body, so calling one changes nothing.
 */
#include "app/countdown_steps.h"

namespace app {

void ChatBlinkStep(Client&) {}

void ShowHandCountdownStep(Client&) {}

void CallCardCountdownStep(Client&) {}

void PlayCountdownStep(Client&) {}

void ReadyCountdownStep(Client&) {}

void SpeechBubbleStep(Client&) {}

}  // namespace app
