/*
 * Updates the chat input's shared state from key presses, focus changes and emoticon starts.
 */
#include "chat/chat_state.h"

#include "chat/chat_controls.h"

namespace chat {
namespace {

constexpr int kAltKey = 18;
constexpr int kCKey = 67;

}  // namespace

bool AltCKeyDown(ChatState& s, int KeyCode) {
  if (KeyCode == kAltKey) {
    s.AltCKeys[0] = 1;
  } else if (KeyCode == kCKey) {
    s.AltCKeys[1] = 1;
  } else {
    s.AltCKeys = {0, 0};
  }
  // Either order completes the chord, and a repeated Alt just leaves its mark at 1.
  if (s.AltCKeys[0] != 1 || s.AltCKeys[1] != 1) return false;
  s.AltCKeys = {0, 0};
  return true;
}

void SeatEmoticonStarted(ChatState& s) {
  s.DBQS_flag = true;
  s.DBQS_Num = 0;
}

void WireChatFocus(ChatState& s, ChatControls& controls) {
  // The handlers hold s by reference, so the state must outlive them.
  controls.Chat.GotFocus = [&s] { s.chatHasFocus = true; };
  controls.Chat.LostFocus = [&s] { s.chatHasFocus = false; };
}

}  // namespace chat
