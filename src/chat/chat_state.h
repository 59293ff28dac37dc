#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace chat {

// The chat input's state that the table's buttons and keys read and write.
struct ChatState {
  // The private-chat prefix "你对" & target nickname & "说 ：", empty for a public line, and the
  // target's SeatBit for byte 11 of the chat frame.
  QString chatPrefix;
  std::uint8_t chatTargetSeat = 0;
  // The flood gate: an accepted Enter closes it, TimerChat opens it again 800 ms later.
  bool chatMaySend = true;
  // The text behind the previous prefix when a head picture was clicked.
  QString chatPrefixSaved;
  // A Backspace into the prefix: the box text before the key acted, carried to the change event.
  QString chatBackspaceText;
  bool chatBackspaceArmed = false;
  // While the chat box has the focus the plug-in does not hear F2..F6.
  bool chatHasFocus = false;
  // Alt (0) and C (1) seen one right after the other: 1 or 0 each. The table surface and the chat
  // history window share them.
  std::array<int, 2> AltCKeys{};

  // The chat button blinks while a received line is unread: on, and the blink steps left.
  bool chatBlinkOn = false;
  int chatBlinkLeft = 0;
  int blinkTicks = 0;  // main-loop ticks since the last blink step
  // The seat emoticon animations: one is showing, main-loop ticks since the latest started, and
  // the tick count of the last emoticon this client sent (0: none since the table was joined).
  bool DBQS_flag = false;
  std::int32_t DBQS_Num = 0;
  std::uint32_t DBQ_click_time = 0;
  // The emoticon picker's page on show, 1..3.
  std::int16_t EmoticonPage = 1;
};

struct ChatControls;

// Keeps chatHasFocus by the chat box's focus events.
void WireChatFocus(ChatState& s, ChatControls& controls);

// One key of the Alt-then-C chord: Alt or C marks its entry, any other key clears both. True when
// both are marked; then both are cleared.
bool AltCKeyDown(ChatState& s, int KeyCode);

// A seat emoticon started: every seat's animation now runs its full time from here.
void SeatEmoticonStarted(ChatState& s);

}  // namespace chat
