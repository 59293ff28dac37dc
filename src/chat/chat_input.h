#pragma once

class Client;

namespace chat {

// MainForm.Chat_KeyPress, while logged in: a history of more than 100 lines is cleared first;
// Enter (outside watching mode) sends the box through the 800 ms flood gate; Backspace with the
// caret inside the private prefix arms its removal for Chat_Change.
void Chat_KeyPress(Client& c, int& KeyAscii);
// A Backspace into the prefix takes the whole prefix away and gives back the character it removed;
// the next line is public.
void Chat_Change(Client& c);
// F1 in the chat box: the boss key, every popup hidden, none unloaded.
void Chat_KeyDown(Client& c, int KeyCode, int Shift);
void TimerChat_Timer(Client& c);
// A click on the head of an occupied other seat (1..4) puts its private prefix in front of the
// box's text, replacing an earlier prefix, and gives the box the focus.
void Tou_Click(Client& c, int Index);

// The chat controls of the table window: the box and its timer, the heads, the history label and
// the emoticon and phrase buttons.
void WireChatInput(Client& c);

}  // namespace chat
