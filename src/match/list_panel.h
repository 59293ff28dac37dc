#pragma once

class Client;

// The tournament list panel's handlers.
namespace match {

void ImgOpenMatchBtn_MouseMove(Client& c);
void ImgOpenMatchBtn_MouseUp(Client& c);
void ImgShowMatch_MouseDown(Client& c);
// A click on any part of a row: the detail of its match.
void LblMathStart_Click(Client& c, int Index);
void ImgMatch_MouseMove(Client& c, int Index);
// The list page before (-1) or after (+1) the one shown; no wrap-around.
void PageMatchList(Client& c, int step);
void ListPageButton_MouseMove(Client& c, bool next);
void ImgSign_Click(Client& c);
void ImgSign_MouseMove(Client& c);
void Pic_matchDetail_MouseDown(Client& c, int Button, double X, double Y);
void Pic_matchDetail_MouseMove(Client& c, int Button, double X, double Y);
void Pic_matchDetail_MouseUp(Client& c, int Button, double X, double Y);
void Pic_matchDetail_KeyDown(Client& c, int KeyCode);

}  // namespace match
