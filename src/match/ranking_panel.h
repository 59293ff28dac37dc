#pragma once

class Client;

// The tournament ranking panel's handlers.
namespace match {

void ImgShowSort_MouseDown(Client& c);
void ImgRefresh_Click(Client& c);
void ImgRefresh_MouseMove(Client& c);
// The ranking page before (-1) or after (+1) the one shown; no wrap-around.
void PageRanking(Client& c, int step);
void RankingPageButton_MouseMove(Client& c, bool next);
void Pic_sortDetail_MouseDown(Client& c, int Button, double X, double Y);
void Pic_sortDetail_MouseMove(Client& c, int Button, double X, double Y);
void Pic_sortDetail_MouseUp(Client& c, int Button, double X, double Y);
void Pic_sortDetail_KeyDown(Client& c, int KeyCode);

// Draws the ranked match's list from the place on the open panel and shows or hides its paging.
void ShowSortPage(Client& c, int first);
// The page label of the ranked match's list counts its pages again, on the page shown.
void CountSortPages(Client& c);

}  // namespace match
