/*
 * Carries the outcome of a decoded tournament command onto the window. ReadPanelView gives the
 * decoder the visibility it needs beforehand; ApplyDecodeEffects then turns the returned flags and
 * texts into changes of the buttons, the chat, the ticker and finally the two panels. The buttons
 * exist independently of the panel contents, which initMatchUI creates, so panel work is skipped
 * until then. The helpers for the refresh button, for hiding and for leaving the table change
 * controls and leave the match state alone.
 */
#include "match/match_effects.h"

#include <QString>

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_list.h"
#include "match/match_panel_events.h"
#include "match/match_panels.h"
#include "match/ranking_panel.h"
#include "match/sort_list.h"
#include "resources/picture_loader.h"

namespace match {
namespace {

constexpr int kListOpenerPicture = 952;
constexpr int kRefreshPicture = 945;

void ShowEnabledInFront(forms::Control& control) {
  control.Visible = true;
  control.Enabled = true;
  control.ZOrder(0);
}

void Hide(forms::Control& control) {
  control.Visible = false;
  control.Enabled = false;
}

// The player's place among the signed-up, score and gap to the leader.
void ShowOwnResult(MatchPanels& p, const CurMatchRec& rec) {
  // Place 0 stands for unranked; place 3 among 40 signed up reads "3/40".
  p.LblSortInfo[0].Caption = rec.Place == 0 ? QStringLiteral("无排名")
                                            : QString::number(rec.Place) + QStringLiteral("/") + QString::number(rec.SignNum);
  p.LblSortInfo[1].Caption = QString::number(rec.CScore);
  // The ranking list must hold an entry before SortList[1] is read. With a leader at 500 and an
  // own score of 420 the gap is 80; in first place, or without a ranking, it shows 0.
  const bool gap = rec.SortCount() > 0 && rec.Place != 1;
  p.LblSortInfo[2].Caption = gap ? QString::number(rec.SortList[1].SScore - rec.CScore) : QStringLiteral("0");
  for (int i = 0; i <= 2; ++i) p.LblSortInfo[i].Visible = true;
}

// What the panels show of a decoded command, once they are laid out.
void ApplyToPanels(Client& c, const DecodeEffects& fx) {
  // Flags that arrive before the panels exist are dropped here, not kept for later.
  if (!c.match().panels) return;
  const PanelContext x = PanelsOf(c);
  if (fx.showMatchButton) {
    int page = 1;
    InitCurMatchShow(x, page);
  }
  // InitCurMatchShow names the buttons only when it does the linking itself; a list linked during
  // decoding gets its name here.
  if (fx.listLinked) NameMatchButtons(x);
  if (fx.listChanged && x.m.Pic_matchDetail.Visible) RefreshMatchList(x);
  if (const CurMatchRec* rec = x.state.Current(fx.ownResultOf)) ShowOwnResult(x.p, *rec);
  // Only places from the first page redraw it; later places count the pages anew.
  if (fx.rankingFirstPlace != 0 && x.m.Pic_sortDetail.Visible) {
    if (fx.rankingFirstPlace <= kSortRowsPerPage) {
      ShowSortPage(c, 1);
    } else {
      CountSortPages(c);
    }
  }
  if (fx.hideRankingCountdown && x.p.LblSortInfo[3].Visible) x.p.LblSortInfo[3].Visible = false;
  // A prize already written by FillFinishedRow stays; the fallback fills an empty label only.
  if (fx.finalResult && x.p.LblInfoLMatch[4].Caption.value().isEmpty()) x.p.LblInfoLMatch[4].Caption = QStringLiteral("无");
}

}  // namespace

// Visible is left as it was, so a caller that wants the button on screen must show it too.
void ShowRefreshReady(Client& c) {
  forms::Image& refresh = c.match().controls().ImgRefresh;
  refresh.Tag = QStringLiteral("0");
  resources::LoadResPicture(c.pictures, kRefreshPicture, "GIF", refresh);
  refresh.Enabled = true;
}

void HideMatchButtons(Client& c) {
  MatchControls& controls = c.match().controls();
  Hide(controls.ImgShowMatch);
  Hide(controls.ImgShowSort);
  Hide(controls.ImgOpenMatchBtn);
}

void ResetMatchOnLeave(Client& c) {
  HideMatchButtons(c);
  MatchControls& controls = c.match().controls();
  controls.Pic_matchDetail.Visible = false;
  controls.Pic_sortDetail.Visible = false;
  controls.lbl_matchtime.Caption = QString();
  controls.lbl_matchtime.Visible = false;
}

PanelView ReadPanelView(Client& c) {
  MatchControls& controls = c.match().controls();
  return {.listPanelShown = controls.Pic_matchDetail.Visible,
          .rankingPanelShown = controls.Pic_sortDetail.Visible,
          .rankingButtonShown = controls.ImgShowSort.Visible};
}

// Order settles conflicts between flags: showing comes after switchOff and so wins over it, while
// hideRankingButton and hideRefreshButton come after the steps that show those buttons and win
// over them.
void ApplyDecodeEffects(Client& c, const DecodeEffects& fx) {
  MatchControls& controls = c.match().controls();
  if (fx.switchOff) HideMatchButtons(c);
  if (fx.showMatchButton) {
    ShowEnabledInFront(controls.ImgShowMatch);
    controls.ImgOpenMatchBtn.Tag = QStringLiteral("0");
    ShowEnabledInFront(controls.ImgOpenMatchBtn);
    resources::LoadResPicture(c.pictures, kListOpenerPicture, "GIF", controls.ImgOpenMatchBtn);
  }
  if (fx.showRankingButton && !controls.ImgShowSort.Visible) ShowEnabledInFront(controls.ImgShowSort);
  if (fx.hideRankingButton) Hide(controls.ImgShowSort);
  if (fx.rankingRestarted) {
    ShowRefreshReady(c);
    ShowEnabledInFront(controls.ImgRefresh);
    if (MatchPanels* p = c.match().panels.get()) {
      // Putting the plain background back is what wipes the ranking drawn over it.
      controls.Pic_sortDetail.Picture = p->sortBackground;
      p->LblSortTime.Caption = QString::fromStdString(*fx.rankingRestarted);
      p->LblSortTime.Visible = true;
      p->LblSortTime.ZOrder(0);
    }
    controls.Pic_sortDetail.Visible = false;
  }
  if (fx.hideRefreshButton) Hide(controls.ImgRefresh);
  if (fx.hideRankingPanel) controls.Pic_sortDetail.Visible = false;
  for (const std::string& notice : fx.notices) {
    QString text = QString::fromStdString(notice);
    c.systemLines().ShowSysMsg(text);
  }
  for (const std::string& line : fx.tickerLines) controls.moveWord1.Add(QString::fromStdString(line));
  // Comes last because it tests panel visibility: a ranking panel closed above is not redrawn.
  ApplyToPanels(c, fx);
}

}  // namespace match
