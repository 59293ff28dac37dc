/*
 * Opens, fills, pages and drags the ranking panel of the match named by rankedMatchId. Opening
 * fills the labels, zooms the panel in and then draws the first page; with CState 1 it also
 * requests the ranking unless sortRequestTick shows that this was done. Paging keeps its position
 * in the labels themselves: the page shown is in LblSortInfo[0].Tag and the page count in
 * LblshowPage[1].Tag, which ShowSortPage writes and PageRanking reads back.
 */
#include "match/ranking_panel.h"

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_panels.h"
#include "match/match_senders.h"
#include "match/panel_motion.h"
#include "match/sort_list.h"
#include "match/panel_buttons.h"

namespace match {
namespace {

constexpr int kRefreshWaitPicture = 947;

// The record of the ranked match; null for none.
CurMatchRec* RankedMatch(Client& c) {
  MatchState& state = c.match().state;
  if (state.rankedMatchId <= 0) return nullptr;
  return state.Current(GetCurMatchIndex(state, state.rankedMatchId));
}

void AskRanking(Client& c, std::int32_t id) {
  // A tick of 0 means no request was made, so a reading of 0 is stored as 1.
  c.match().state.sortRequestTick = std::max<std::uint32_t>(c.platform().clock.Ticks(), 1);
  c.match().panels->LblSortInfo[0].Tag = QString();
  SendMatchSortRequest(c, id);
}

void DisableRefresh(Client& c) {
  forms::Image& refresh = c.match().controls().ImgRefresh;
  // Tag "2" makes ImgRefresh_MouseMove leave the waiting picture in place.
  refresh.Tag = QStringLiteral("2");
  ShowGif(c, kRefreshWaitPicture, refresh);
  refresh.Enabled = false;
}

void FillRankingLabels(Client& c, CurMatchRec& rec) {
  MatchState& state = c.match().state;
  MatchPanels& p = *c.match().panels;
  MatchControls& m = c.match().controls();
  // SortList[1] holds first place, so the ranking must have a place before it is read; the leader
  // gets "0". With 120 points in first place and 85 here the caption is 35.
  const bool gap = rec.SortCount() > 0 && rec.Place != 1;
  p.LblSortInfo[2].Caption = gap ? QString::number(rec.SortList[1].SScore - rec.CScore) : QStringLiteral("0");
  const MatchDef* def = state.Definition(rec.AllIndex);
  p.LblSortInfo[4].Caption = QStringLiteral("比赛规则：") + QString::fromStdString(def ? def->rl : std::string());
  if (rec.CState == 1) {
    // Reopening the panel does not ask again while the tick is set; opening it in another state
    // clears the tick, so a later CState 1 can ask anew.
    if (state.sortRequestTick == 0) AskRanking(c, rec.CId);
    DisableRefresh(c);
    m.ImgRefresh.Visible = true;
    p.LblSortTime.Caption = QString::fromStdString(rec.StratTime);
  } else {
    state.sortRequestTick = 0;
    DisableRefresh(c);
    m.ImgRefresh.Visible = false;
    p.LblSortTime.Caption = QString::fromStdString(rec.LStratTime);
  }
  p.LblSortTime.Visible = true;
  p.LblSortTime.ZOrder(0);
  p.LblSortInfo[3].Caption = QString();
  p.LblSortInfo[3].Visible = false;
}

}  // namespace

void ShowSortPage(Client& c, int first) {
  CurMatchRec* rec = RankedMatch(c);
  if (rec == nullptr) return;
  MatchControls& m = c.match().controls();
  MatchPanels& p = *c.match().panels;
  SortPageTexts texts{p.LblSortInfo[0].Tag.value(), p.LblshowPage[1].Tag.value(), p.LblshowPage[1].Caption.value()};
  const bool paged = DrawSortList(m.Pic_sortDetail, p.sortBackground, rec->SortList, texts, first);
  for (forms::Image* button : {&m.ImgUppage[1], &m.ImgDownpage[1]}) {
    button->Visible = paged;
    button->Enabled = paged;
    if (paged) button->ZOrder(0);
  }
  p.LblshowPage[1].Visible = paged;
  // Without paging the labels keep their old texts; the page label is hidden and the buttons are
  // off.
  if (!paged) return;
  p.LblSortInfo[0].Tag = texts.page;
  p.LblshowPage[1].Tag = texts.pages;
  p.LblshowPage[1].Caption = texts.label;
}

void CountSortPages(Client& c) {
  const CurMatchRec* rec = RankedMatch(c);
  if (rec == nullptr) return;
  MatchPanels& p = *c.match().panels;
  const QString pages = QString::number(SortPageCount(rec->SortCount()));
  p.LblshowPage[1].Tag = pages;
  p.LblshowPage[1].Caption = p.LblSortInfo[0].Tag.value() + QStringLiteral("/") + pages;
}

void ImgShowSort_MouseDown(Client& c) {
  MatchState& state = c.match().state;
  if (state.ShowSortGuard != 0 || !c.match().panels) return;
  // Events keep flowing during the zoom, so the nonzero guard drops further clicks until this one
  // is done.
  state.ShowSortGuard = std::max<std::uint32_t>(c.platform().clock.Ticks(), 1);
  MatchControls& m = c.match().controls();
  if (m.Pic_sortDetail.Visible) {
    m.Pic_sortDetail.Visible = false;
  } else if (CurMatchRec* rec = RankedMatch(c)) {
    FillRankingLabels(c, *rec);
    m.Pic_matchDetail.Visible = false;
    const auto [left, top] = CentredPanel(c);
    ZoomShowPicture(m.Pic_sortDetail, c.platform().clock, c.appClosing, kPanelWidth, kPanelHeight, left, top,
                    m.ImgShowSort.Left, m.ImgShowSort.Top);
    // rec is not used after the zoom; ShowSortPage looks the match up again, since events may have
    // changed the records meanwhile.
    ShowSortPage(c, 1);
  }
  state.ShowSortGuard = 0;
}

void ImgRefresh_Click(Client& c) {
  CurMatchRec* rec = RankedMatch(c);
  if (rec == nullptr || rec->CState != 1) return;
  AskRanking(c, rec->CId);
  DisableRefresh(c);
}

void ImgRefresh_MouseMove(Client& c) {
  forms::Image& refresh = c.match().controls().ImgRefresh;
  if (refresh.Tag.value() == u"2") return;
  Hover(c, refresh, 946);
}

void PageRanking(Client& c, int step) {
  if (RankedMatch(c) == nullptr) return;
  MatchPanels& p = *c.match().panels;
  const int page = TagNumber(p.LblSortInfo[0]);
  const int pages = TagNumber(p.LblshowPage[1]);
  if ((step > 0 && page >= pages) || (step < 0 && page <= 1)) return;
  // From page 2 a step of 1 gives (2 + 1 - 1) * 10 + 1 = 21, the first place of page 3.
  ShowSortPage(c, (page + step - 1) * kSortRowsPerPage + 1);
}

void RankingPageButton_MouseMove(Client& c, bool next) {
  MatchControls& m = c.match().controls();
  if (next) {
    Hover(c, m.ImgDownpage[1], 932);
  } else {
    Hover(c, m.ImgUppage[1], 929);
  }
}

void Pic_sortDetail_MouseDown(Client& c, int Button, double X, double Y) {
  // The panel serves as its own flag control, so its own Tag marks the drag.
  DragPress(c.match().state, c.match().controls().Pic_sortDetail, Button, X, Y);
}

void Pic_sortDetail_MouseMove(Client& c, int Button, double X, double Y) {
  MatchControls& m = c.match().controls();
  // False means a held pointer still below the drag threshold; the buttons' pictures then stay as
  // they are.
  if (!DragMove(c.match().state, m.Pic_sortDetail, m.Pic_sortDetail, Button, X, Y)) return;
  if (m.ImgCloseList[0].Tag.value() != u"0") Rest(c, m.ImgCloseList[0], 918);
  for (auto [button, picture] : {std::pair{&m.ImgUppage[1], 928}, {&m.ImgDownpage[1], 931}}) {
    if (button->Enabled && button->Visible && button->Tag.value() != u"0") Rest(c, *button, picture);
  }
  if (m.ImgRefresh.Visible && m.ImgRefresh.Enabled && m.ImgRefresh.Tag.value() != u"0") Rest(c, m.ImgRefresh, 945);
}

void Pic_sortDetail_MouseUp(Client& c, int Button, double X, double Y) {
  MatchControls& m = c.match().controls();
  DragRelease(c.match().state, m.Pic_sortDetail, m.Pic_sortDetail, Button, X, Y);
}

void Pic_sortDetail_KeyDown(Client& c, int KeyCode) {
  forms::PictureBox& panel = c.match().controls().Pic_sortDetail;
  if (KeyCode == kEscapeKey && panel.Visible) panel.Visible = false;
}

}  // namespace match
