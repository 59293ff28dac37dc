/*
 * Connects the events of the tournament controls to their handlers and holds the handlers that
 * both panels share. Wiring assigns a lambda to each event; the lambda drops the arguments its
 * handler does not need and holds the client by reference, so the client must outlive the wired
 * controls. The shared handlers choose the list or the ranking by the index of the control that
 * fired.
 */
#include "match/match_panel_events.h"

#include "client/client.h"
#include "match/list_panel.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_panels.h"
#include "match/panel_buttons.h"
#include "match/ranking_panel.h"

namespace match {
namespace {

constexpr int kListPanel = 0;  // the page buttons' index of the list; the ranking's is 1
// The close buttons are numbered the other way round from the page buttons, so an index must be
// tested against the constant of its own array.
constexpr int kListClose = 1;  // the close button's index of the list; the ranking's is 0

// The four labels and the background picture of a row get the same click handler, so it makes no
// difference which of them is hit. The pointer move is wired on the picture and not on the labels.
void WireRows(Client& c, MatchPanels& p) {
  const auto rowClick = [&c](int Index) { LblMathStart_Click(c, Index); };
  for (forms::ControlArray<forms::Label>* labels : {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum}) {
    labels->Click = rowClick;
  }
  p.ImgMatch.Click = rowClick;
  p.ImgMatch.MouseMove = [&c](int Index, int, int, double, double) { ImgMatch_MouseMove(c, Index); };
  p.ImgSign.Click = [&c] { ImgSign_Click(c); };
  p.ImgSign.MouseMove = [&c](int, int, double, double) { ImgSign_MouseMove(c); };
}

// The page and close buttons are control arrays, so their events bring an Index, while the single
// buttons' events do not. In the hover handlers for paging, false stands for the up button and
// true for the down button.
void WireButtons(Client& c, MatchControls& m) {
  m.ImgOpenMatchBtn.MouseMove = [&c](int, int, double, double) { ImgOpenMatchBtn_MouseMove(c); };
  m.ImgOpenMatchBtn.MouseUp = [&c](int, int, double, double) { ImgOpenMatchBtn_MouseUp(c); };
  m.ImgShowMatch.MouseDown = [&c](int, int, double, double) { ImgShowMatch_MouseDown(c); };
  m.ImgShowSort.MouseDown = [&c](int, int, double, double) { ImgShowSort_MouseDown(c); };
  m.ImgRefresh.Click = [&c] { ImgRefresh_Click(c); };
  m.ImgRefresh.MouseMove = [&c](int, int, double, double) { ImgRefresh_MouseMove(c); };
  m.ImgUppage.Click = [&c](int Index) { ImgUppage_Click(c, Index); };
  m.ImgDownpage.Click = [&c](int Index) { ImgDownpage_Click(c, Index); };
  m.ImgUppage.MouseMove = [&c](int Index, int, int, double, double) {
    Index == kListPanel ? ListPageButton_MouseMove(c, false) : RankingPageButton_MouseMove(c, false);
  };
  m.ImgDownpage.MouseMove = [&c](int Index, int, int, double, double) {
    Index == kListPanel ? ListPageButton_MouseMove(c, true) : RankingPageButton_MouseMove(c, true);
  };
  m.ImgCloseList.Click = [&c](int Index) { ImgCloseList_Click(c, Index); };
  m.ImgCloseList.MouseMove = [&c](int Index, int, int, double, double) { ImgCloseList_MouseMove(c, Index); };
}

// Press, move and release are wired as a set on both panels, since dragging a panel needs the
// position of the press before the moves that follow. These handlers get the button and the
// pointer position; the second argument is dropped.
void WirePanels(Client& c, MatchControls& m) {
  m.Pic_matchDetail.MouseDown = [&c](int Button, int, double X, double Y) { Pic_matchDetail_MouseDown(c, Button, X, Y); };
  m.Pic_matchDetail.MouseMove = [&c](int Button, int, double X, double Y) { Pic_matchDetail_MouseMove(c, Button, X, Y); };
  m.Pic_matchDetail.MouseUp = [&c](int Button, int, double X, double Y) { Pic_matchDetail_MouseUp(c, Button, X, Y); };
  m.Pic_matchDetail.KeyDown = [&c](int KeyCode, int) { Pic_matchDetail_KeyDown(c, KeyCode); };
  m.Pic_sortDetail.MouseDown = [&c](int Button, int, double X, double Y) { Pic_sortDetail_MouseDown(c, Button, X, Y); };
  m.Pic_sortDetail.MouseMove = [&c](int Button, int, double X, double Y) { Pic_sortDetail_MouseMove(c, Button, X, Y); };
  m.Pic_sortDetail.MouseUp = [&c](int Button, int, double X, double Y) { Pic_sortDetail_MouseUp(c, Button, X, Y); };
  m.Pic_sortDetail.KeyDown = [&c](int KeyCode, int) { Pic_sortDetail_KeyDown(c, KeyCode); };
}

}  // namespace

// The context holds references, not copies, so it must not be kept longer than the client's match
// data. The panels pointer is dereferenced here, so the panels have to be built before the first
// call.
PanelContext PanelsOf(Client& c) {
  return {c.match().state, c.match().controls(), *c.match().panels, c.pictures};
}

// The row controls come from the p passed in and not from the client's own panels pointer; the
// buttons and the panel boxes come from the client's controls.
void WireMatchPanels(Client& c, MatchPanels& p) {
  MatchControls& m = c.match().controls();
  WireRows(c, p);
  WireButtons(c, m);
  WirePanels(c, m);
}

void ImgUppage_Click(Client& c, int Index) {
  Index == kListPanel ? PageMatchList(c, -1) : PageRanking(c, -1);
}

void ImgDownpage_Click(Client& c, int Index) {
  Index == kListPanel ? PageMatchList(c, +1) : PageRanking(c, +1);
}

// Closing just hides the panel, so the match state and the page shown stay as they are. An index
// other than 1 closes the ranking.
void ImgCloseList_Click(Client& c, int Index) {
  MatchControls& m = c.match().controls();
  (Index == kListClose ? m.Pic_matchDetail : m.Pic_sortDetail).Visible = false;
}

void ImgCloseList_MouseMove(Client& c, int Index) { Hover(c, c.match().controls().ImgCloseList[Index], 919); }

}  // namespace match
