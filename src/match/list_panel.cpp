/*
 * Answers the pointer and key events of the tournament list: the picture that opens it, its rows,
 * page buttons, sign-up button and dragging. What must last between events sits largely in the
 * controls' tags: the panel's tag holds the page, while a row's label and the detail's title hold
 * the one-based row in CurMatchShow. Opening and paging both refill the page first and then show
 * the detail of its first row, since that row is read from the tag of the page's first slot.
 */
#include "match/list_panel.h"

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_panel_events.h"
#include "match/match_panels.h"
#include "match/match_senders.h"
#include "match/panel_motion.h"
#include "match/panel_buttons.h"

namespace match {

void ImgOpenMatchBtn_MouseMove(Client& c) {
  MatchControls& m = c.match().controls();
  // Two picture pairs serve the button: 950 and 951 while the match picture is hidden, 952 and 953
  // while it is shown.
  Hover(c, m.ImgOpenMatchBtn, m.ImgShowMatch.Visible ? 953 : 951);
}

void ImgOpenMatchBtn_MouseUp(Client& c) {
  MatchControls& m = c.match().controls();
  if (m.ImgShowMatch.Visible) {
    Rest(c, m.ImgOpenMatchBtn, 950);
    m.ImgShowMatch.Visible = false;
    m.ImgOpenMatchBtn.Left = 3 * c.window.ScaleX;
  } else {
    Rest(c, m.ImgOpenMatchBtn, 952);
    m.ImgShowMatch.Left = 3 * c.window.ScaleX;
    // The offset of 94 is not scaled; at scale 1.0 the picture stands at 3 and the button at 97.
    m.ImgOpenMatchBtn.Left = m.ImgShowMatch.Left + 94;
    m.ImgShowMatch.Visible = true;
  }
}

void ImgShowMatch_MouseDown(Client& c) {
  MatchState& state = c.match().state;
  if (state.ShowMatchGuard != 0 || !c.match().panels) return;
  // Zero means unlocked, so a tick count of 0 is stored as 1; the guard drops presses that arrive
  // before the zoom has ended.
  state.ShowMatchGuard = std::max<std::uint32_t>(c.platform().clock.Ticks(), 1);
  MatchControls& m = c.match().controls();
  if (m.Pic_matchDetail.Visible) {
    m.Pic_matchDetail.Visible = false;
  } else {
    m.Pic_sortDetail.Visible = false;
    const auto [left, top] = CentredPanel(c);
    const PanelContext x = PanelsOf(c);
    int page = TagNumber(m.Pic_matchDetail);
    InitCurMatchShow(x, page);
    ShowMatchDetail(x, TagNumber(x.p.LblMathStart[0]));
    ZoomShowPicture(m.Pic_matchDetail, c.platform().clock, c.appClosing, kPanelWidth, kPanelHeight, left, top,
                    m.ImgShowMatch.Left, m.ImgShowMatch.Top);
  }
  state.ShowMatchGuard = 0;
}

void LblMathStart_Click(Client& c, int Index) {
  const PanelContext x = PanelsOf(c);
  const int row = TagNumber(x.p.LblMathStart[Index]);
  // Row 1 is element 0, so a tag below 1 or beyond the list has no match to show.
  if (row < 1 || row > static_cast<int>(x.state.CurMatchShow.size())) return;
  if (x.state.Definition(x.state.CurMatchShow[static_cast<std::size_t>(row - 1)].AllIndex) == nullptr) return;
  ShowMatchDetail(x, row);
}

void ImgMatch_MouseMove(Client& c, int Index) {
  Hover(c, c.match().panels->ImgMatch[Index], 922);
}

void PageMatchList(Client& c, int step) {
  const PanelContext x = PanelsOf(c);
  int page = TagNumber(x.m.Pic_matchDetail);
  const int pages = TagNumber(x.p.LblshowPage[0]);
  // On page 3 of 3 a step of +1 returns here and leaves both list and detail as they are.
  if ((step > 0 && page >= pages) || (step < 0 && page <= 1)) return;
  page += step;
  InitCurMatchShow(x, page);
  ShowMatchDetail(x, TagNumber(x.p.LblMathStart[0]));
}

void ListPageButton_MouseMove(Client& c, bool next) {
  MatchControls& m = c.match().controls();
  if (next) {
    Hover(c, m.ImgDownpage[0], 938);
  } else {
    Hover(c, m.ImgUppage[0], 935);
  }
}

void ImgSign_Click(Client& c) {
  MatchPanels& p = *c.match().panels;
  const MatchState& state = c.match().state;
  const int row = TagNumber(p.LblShowName);
  if (row < 1 || row > static_cast<int>(state.CurMatchShow.size())) return;
  // Disabled before the request is sent, so that a second click does not sign up again.
  p.ImgSign.Enabled = false;
  SendMatchSignUp(c, state.CurMatchShow[static_cast<std::size_t>(row - 1)].CId);
  ShowGif(c, 942, p.ImgSign);
  // Tag 2 marks the running animation, which ImgSign_MouseMove then leaves alone.
  p.ImgSign.Tag = QStringLiteral("2");
}

void ImgSign_MouseMove(Client& c) {
  forms::Image& sign = c.match().panels->ImgSign;
  if (sign.Tag.value() == u"2") return;
  Hover(c, sign, 927);
}

void Pic_matchDetail_MouseDown(Client& c, int Button, double X, double Y) {
  DragPress(c.match().state, c.match().panels->ImgShowSign, Button, X, Y);
}

// Every pointer move over the panel puts its buttons back to rest, then drags it while held.
void Pic_matchDetail_MouseMove(Client& c, int Button, double X, double Y) {
  MatchControls& m = c.match().controls();
  MatchPanels& p = *c.match().panels;
  p.ImgMatchListName.MouseOut();
  for (int i = 0; i < p.ImgMatch.Count(); ++i) {
    if (TagNumber(p.ImgMatch[i]) != 0) Rest(c, p.ImgMatch[i], 921);
  }
  // After a sign-up click the button has tag 2 but is disabled, so the Enabled test keeps its
  // animation from being replaced.
  if (p.ImgSign.Tag.value() != u"0" && p.ImgSign.Enabled && p.ImgSign.Visible) Rest(c, p.ImgSign, 926);
  for (auto [button, picture] : {std::pair{&m.ImgUppage[0], 934}, {&m.ImgDownpage[0], 937}}) {
    if (button->Enabled && button->Visible && button->Tag.value() != u"0") Rest(c, *button, picture);
  }
  if (m.ImgCloseList[1].Tag.value() != u"0") Rest(c, m.ImgCloseList[1], 918);
  DragMove(c.match().state, m.Pic_matchDetail, p.ImgShowSign, Button, X, Y);
}

void Pic_matchDetail_MouseUp(Client& c, int Button, double X, double Y) {
  DragRelease(c.match().state, c.match().controls().Pic_matchDetail, c.match().panels->ImgShowSign, Button, X, Y);
}

void Pic_matchDetail_KeyDown(Client& c, int KeyCode) {
  forms::PictureBox& panel = c.match().controls().Pic_matchDetail;
  if (KeyCode == kEscapeKey && panel.Visible) panel.Visible = false;
}

}  // namespace match
