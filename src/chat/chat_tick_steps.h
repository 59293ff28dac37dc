#pragma once

#include "chat/chat_state.h"

class Client;

namespace chat {

// The chat's steps of the main loop. The tick decides when each runs.

// One blink of the chat button, when blinkTicks has reached 8 and chatBlinkOn is set.
void ChatBlinkStep(Client& c);
// Ends the seat emoticon animations 60 ticks after the latest one started.
void EmoticonStep(Client& c);
// Every tick counts towards the end of the seat emoticon animations.
void CountEmoticonTick(ChatState& s);

// One step of the blink: true when the button shows its lit picture. With no step left the blink
// ends (chatBlinkOn cleared) on the normal picture.
bool BlinkLit(ChatState& s);
// True when the seat animations are due to end; the flag and the count then start again. The
// count also starts again on its own at the same mark.
bool EmoticonAnimationsEnd(ChatState& s);

}  // namespace chat
