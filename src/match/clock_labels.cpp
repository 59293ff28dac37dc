/*
 * Turns the results of a clock step into label texts. ShowClockStep writes the server's time and
 * then serves one visible panel: the ranking panel's single countdown, or the list page row by
 * row, where a running row also refreshes the detail when it belongs to the match shown there. A
 * row's remaining seconds are taken as they stand in the match state, while the ranking's are
 * worked out from the seconds since the match's start.
 */
#include "match/clock_labels.h"

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_list.h"
#include "match/match_panel_events.h"
#include "match/match_panels.h"
#include "match/panel_buttons.h"
#include "match/time_texts.h"

namespace match {
namespace {

QString Remaining(std::int32_t seconds) { return QString::fromStdString(TimeNumToStr(seconds, 0)); }

void HideRankingCountdown(MatchPanels& p) {
  p.LblSortInfo[3].Caption = QString();
  p.LblSortInfo[3].Visible = false;
}

void ShowRankingCountdown(const PanelContext& x) {
  const CurMatchRec* rec = x.state.Current(GetCurMatchIndex(x.state, x.state.rankedMatchId));
  if (rec == nullptr) return;
  // Without a start time the label is cleared only if MyStratTime is set and CLastFlg holds;
  // otherwise its text stays as it was.
  if (rec->StratTime.empty()) {
    if (!rec->MyStratTime.empty() && rec->CLastFlg) HideRankingCountdown(x.p);
    return;
  }
  if (rec->CState != 1) return;
  const auto elapsed = SecondsSinceStart(x.state, *rec);
  if (!elapsed || *elapsed < 0 || *elapsed > rec->NextTime) {
    HideRankingCountdown(x.p);
    return;
  }
  // At the very end one second is still shown: with NextTime 60 and 60 seconds elapsed the
  // difference 0 becomes 1, and at 61 the label is hidden above.
  const auto left = std::max<std::int64_t>(rec->NextTime - *elapsed, 1);
  x.p.LblSortInfo[3].Caption = QStringLiteral("还有") + Remaining(static_cast<std::int32_t>(left));
  x.p.LblSortInfo[3].Visible = true;
}

void ShowRowCountdown(const PanelContext& x, int slot, const CurMatchRec& row) {
  forms::Label& left = x.p.LblMathLeft[slot];
  forms::Label& count = x.p.LblMathNum[slot];
  if (row.StratTime.empty() || !x.p.ImgMatch[slot].Visible || row.CLastFlg) {
    left.Caption = QStringLiteral("已结束");
    count.Caption = QString();
    return;
  }
  const QString signUps = QString::number(row.SignNum) + QStringLiteral("人已报名");
  switch (row.CState) {
    case 0:
    case 2:
      left.Caption = QStringLiteral("距离开赛时间：") + Remaining(row.LeftTime);
      count.Caption = row.CState == 0 ? signUps : QString();
      break;
    case 1:
      left.Caption = QStringLiteral("距离结束时间：") + Remaining(row.LeftTime);
      count.Caption = signUps;
      break;
    default:
      left.Caption = QString();
      count.Caption = QString();
      return;
  }
  // The detail is taken to belong to this row when its title and start time read the same, so both
  // texts must match what the code filling the detail writes.
  const MatchDef* def = x.state.Definition(row.AllIndex);
  MatchPanels& p = x.p;
  if (def != nullptr && row.CState == 1 &&
      p.LblShowName.Caption.value() == QStringLiteral("PelsaTolvek") + QString::fromStdString(def->MName) &&
      p.LblShowInfo[0].Caption.value() == QString::fromStdString(row.StratTime)) {
    p.LblShowLeftTime.Visible = true;
    p.LblShowLeftTime.Caption = QStringLiteral("剩余时间：") + Remaining(row.LeftTime);
  }
}

void ShowPageCountdowns(const PanelContext& x) {
  const int page = TagNumber(x.m.Pic_matchDetail);
  if (page < 1) return;
  const int rows = static_cast<int>(x.state.CurMatchShow.size());
  for (int slot = 0; slot < kMatchListRowsPerPage; ++slot) {
    const int row = MatchListRow(page, slot);
    // Rows count from 1, and the last page may run out of rows before it runs out of slots; the
    // slots beyond the list are left untouched.
    if (row > rows) break;
    ShowRowCountdown(x, slot, x.state.CurMatchShow[static_cast<std::size_t>(row - 1)]);
  }
}

}  // namespace

void ShowTableView(MatchControls& m, const TableViewLabels& view) {
  if (view.timeLineShown) {
    m.lbl_matchtime.Visible = true;
  } else {
    m.lbl_matchtime.Caption = QString();
    m.lbl_matchtime.Visible = false;
  }
  m.lbl_matchinfo[0].Caption = QString::fromStdString(view.info0);
  m.lbl_matchinfo[1].Caption = QString::fromStdString(view.info1);
}

void ShowClockStep(Client& c, const ClockEffects& effects) {
  if (!c.match().panels) return;
  const PanelContext x = PanelsOf(c);
  x.p.LblServerTime.Caption = QString::fromStdString(effects.serverTimeText);
  if (x.m.Pic_sortDetail.Visible) {
    ShowRankingCountdown(x);
  } else if (x.m.Pic_matchDetail.Visible) {
    ShowPageCountdowns(x);
  }
}

}  // namespace match
