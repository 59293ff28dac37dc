/*
 * Defines the blink, countdown and speech bubble steps with empty bodies; calling them changes
 * nothing.
 */
#include "session/countdown_steps.h"

namespace session {

void ChatBlinkStep(Client&) {}

void ShowHandCountdownStep(Client&) {}

void CallCardCountdownStep(Client&) {}

void PlayCountdownStep(Client&) {}

void ReadyCountdownStep(Client&) {}

void SpeechBubbleStep(Client&) {}

}  // namespace session
