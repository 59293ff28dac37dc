#pragma once

class Client;

namespace table {

// The answers before the play of a hand: show the hand or not, and the called card.

// tanpai_Image(0) shows the hand, tanpai_Image(1) does not; only while the question is open.
void tanpai_Image_Click(Client& c, int Index);
void tanpai_Image_MouseMove(Client& c, int Index);
// Calls the one raised card when it may be called; otherwise the notice shows and the countdown
// goes on.
void btnJiaofen_Click(Client& c);
void btnJiaofen_MouseMove(Client& c);

// The end of the show-hand and call-card countdowns: the hand is not shown; the default card is
// called.
void ShowHandTimedOut(Client& c);
void CallCardTimedOut(Client& c);

// Closes an open show-hand question and call-card request unanswered, buttons, clock and countdowns:
// the table that asked is left.
void CloseHandQuestions(Client& c);

}  // namespace table
