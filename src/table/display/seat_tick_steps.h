#pragma once

class Client;

namespace table {

// The seats' steps of the main loop.

// Step 10, when bubbleTicks >= 20 and speakBubbleOn: the speech bubble goes.
void SpeechBubbleStep(Client& c);
// Step 12, after the chat's emoticon step: the VIP badges' next frame.
void VipBadgeStep(Client& c);

}  // namespace table
