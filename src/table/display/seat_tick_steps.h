#pragma once

class Client;

namespace table {

// The seats' steps of the main loop.

// When bubbleTicks >= 20 and speakBubbleOn, after the watchdog: the speech bubble goes.
void SpeechBubbleStep(Client& c);
// The last step, after the chat's emoticon step: the VIP badges' next frame.
void VipBadgeStep(Client& c);

}  // namespace table
