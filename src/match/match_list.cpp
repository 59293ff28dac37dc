/*
 * Fills the match list panel from the match state: a page of rows on one side, the chosen
 * tournament's detail on the other. InitCurMatchShow links the records, clears the panel and
 * writes one page, choosing per row between a current start and a finished run; ShowMatchDetail
 * fills the detail for one row. RefreshMatchList runs both again after a change and keeps the
 * shown tournament in view. Between calls the controls' tags carry the page, row numbers and
 * tournament ids, so clearing a tag also drops that state.
 */
#include "match/match_list.h"

#include <QString>
#include <algorithm>

#include "match/match_controls.h"
#include "match/match_decoder.h"
#include "match/match_panels.h"
#include "match/panel_buttons.h"
#include "match/time_texts.h"
#include "resources/picture_loader.h"

namespace match {
namespace {

constexpr int kRowPicture = 921;
constexpr int kPageUpPicture = 934;
constexpr int kPageUpGreyPicture = 936;
constexpr int kPageDownPicture = 937;
constexpr int kPageDownGreyPicture = 939;
constexpr int kSignedUpStamp = 925;
constexpr int kSignUpPicture = 926;
constexpr int kRunningStamp = 940;
constexpr int kEndedStamp = 941;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

void LoadPanelGif(const PanelContext& x, int id, forms::PictureTarget& target) {
  resources::LoadResPicture(x.pictures, id, "GIF", target);
}

void ShowInFront(forms::Control& control) {
  control.Visible = true;
  control.ZOrder(0);
}

// A list that fits on one page gets neither arrows nor page text; the arrows are disabled as well
// as hidden and take their grey pictures.
void SetPageButtons(const PanelContext& x, bool shown) {
  for (forms::Image* button : {&x.m.ImgUppage[0], &x.m.ImgDownpage[0]}) {
    button->Visible = shown;
    button->Enabled = shown;
    button->Tag = QStringLiteral("0");
  }
  LoadPanelGif(x, shown ? kPageUpPicture : kPageUpGreyPicture, x.m.ImgUppage[0]);
  LoadPanelGif(x, shown ? kPageDownPicture : kPageDownGreyPicture, x.m.ImgDownpage[0]);
  x.p.LblshowPage[0].Visible = shown;
}

// Leaves detailMatchId at 0, which RefreshMatchList reads as no tournament shown. The emptied
// prize captions matter too: ShowMatchDetail tests the first one to decide where prizes come from.
void ClearDetail(const PanelContext& x) {
  MatchPanels& p = x.p;
  p.ImgShowSign.Visible = false;
  p.ImgSign.Visible = false;
  p.ImgSign.Enabled = true;
  p.LblShowName.Caption = QString();
  p.LblShowName.Tag = QString();
  for (int i = 0; i <= 3; ++i) p.LblShowInfo[i].Caption = QString();
  for (int i = 0; i < p.LblPrizeInfo.Count(); ++i) p.LblPrizeInfo[i].Caption = QString();
  p.LblNote.Caption = QString();
  p.LblShowLeftTime.Caption = QString();
  p.LblShowLeftTime.Visible = false;
  p.detailMatchId = 0;
}

// Hides every row and the result box first, so slots that the new page does not fill stay blank.
// The detail goes with them.
void ResetListSide(const PanelContext& x) {
  MatchPanels& p = x.p;
  SetPageButtons(x, false);
  p.LblshowPage[0].Caption = QStringLiteral("1/1");
  p.LMatchShow.Visible = false;
  for (int i = 0; i < p.LblInfoLMatch.Count(); ++i) {
    p.LblInfoLMatch[i].Caption = QString();
    p.LblInfoLMatch[i].Visible = false;
  }
  for (int i = 0; i < kMatchListRowsPerPage; ++i) {
    for (forms::ControlArray<forms::Label>* labels : {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum}) {
      (*labels)[i].Caption = QString();
      (*labels)[i].Tag = QString();
    }
    LoadPanelGif(x, kRowPicture, p.ImgMatch[i]);
    p.ImgMatch[i].Tag = QStringLiteral("0");
    p.ImgMatch[i].Visible = false;
  }
  ClearDetail(x);
}

// `slot` is the 0-based position on the page, `row` the 1-based position in CurMatchShow. The row
// goes into the start label's tag, where RefreshMatchList picks it up.
void FillCurrentRow(const PanelContext& x, int slot, int row, const CurMatchRec& rec, const MatchDef& def) {
  MatchPanels& p = x.p;
  p.LblMathName[slot].Tag = QString::number(def.MId);
  p.LblMathName[slot].Caption = QStringLiteral("PelsaTolvek") + Text(def.MName);
  p.LblMathStart[slot].Caption = QStringLiteral("今天") + Text(rec.StratTime);
  p.LblMathStart[slot].Tag = QString::number(row);
  // Without time left, or in another state, the remaining time and the sign-up count both stay
  // empty, as ResetListSide left them.
  if (rec.LeftTime >= 1 && (rec.CState == 0 || rec.CState == 1)) {
    const QString lead = rec.CState == 0 ? QStringLiteral("距离开赛时间：") : QStringLiteral("距离结束时间：");
    p.LblMathLeft[slot].Caption = lead + Text(TimeNumToStr(rec.LeftTime, 0));
    p.LblMathNum[slot].Caption = QString::number(rec.SignNum) + QStringLiteral("人已报名");
  }
  for (forms::ControlArray<forms::Label>* labels : {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum}) {
    ShowInFront((*labels)[slot]);
  }
}

// The box of a finished run is taller than a row and lies over the rows below its own. On a low row
// it rises until all of it shows: above the page buttons while the list has pages, else inside the
// panel's frame.
double ResultBoxTop(const PanelContext& x, int slot, bool paged) {
  // With pages the arrows' top at 372 is the limit, so a box 166 high may start at 206 at most:
  // rows at 55, 120 and 185 keep their own top, while those at 250 and 315 move the box up to 206.
  const double bottom = paged ? x.m.ImgUppage[0].Top.value() : kPanelHeight - 1;
  return std::min(x.p.ImgMatch[slot].Top.value(), bottom - x.p.LMatchShow.Height);
}

// A finished run's row names its match and start as every row does, where the box shows a later
// run's results too; it has no detail, so its start label keeps no row to click.
void FillFinishedRow(const PanelContext& x, int slot, int row, bool paged, const CurMatchRec& rec,
                     const MatchDef& def) {
  MatchPanels& p = x.p;
  const QString texts[] = {QStringLiteral("PelsaTolvek") + Text(def.MName), QStringLiteral("今天") + Text(rec.LStratTime),
                           QStringLiteral("已结束")};
  forms::Label* rowLabels[] = {&p.LblMathName[slot], &p.LblMathStart[slot], &p.LblMathLeft[slot]};
  for (int i = 0; i <= 2; ++i) {
    // Written twice, to the row and to the box, since the box has labels of its own for these
    // three texts.
    rowLabels[i]->Caption = texts[i];
    ShowInFront(*rowLabels[i]);
    p.LblInfoLMatch[i].Caption = texts[i];
  }
  p.LMatchShow.Move(p.ImgMatch[slot].Left, ResultBoxTop(x, slot, paged));
  p.LblInfoLMatch[0].Tag = QString::number(def.MId);
  p.LblInfoLMatch[1].Tag = QString::number(row);
  // The player counts as having played this run only if the start times match; otherwise place and
  // prize both say so and rec.Place is not used.
  if (rec.MyStratTime != rec.LStratTime) {
    p.LblInfoLMatch[3].Caption = QStringLiteral("未参赛");
    p.LblInfoLMatch[4].Caption = QStringLiteral("未参赛");
  } else {
    p.LblInfoLMatch[3].Caption = QStringLiteral("第") + QString::number(rec.Place) + QStringLiteral("名");
    const std::string prize = PrizeForPlace(rec.LPrize, rec.Place);
    // An empty answer means that the place earned no prize, and the label then says so instead of
    // staying blank.
    p.LblInfoLMatch[4].Caption = prize.empty() ? QStringLiteral("无") : Text(prize);
  }
  p.LblInfoLMatch[5].Caption = Text(rec.LChampName);
  p.LblInfoLMatch[6].Caption = Text(rec.LChampPrize);
  for (int i = 0; i <= 6; ++i) ShowInFront(p.LblInfoLMatch[i]);
  ShowInFront(p.LMatchShow);
}

// Lines must be requested in order from 0, because a new line k takes its position from line k -
// 1. A line loaded earlier keeps its place and only gets a new text.
void ShowPrizeLine(MatchPanels& p, int k, const PrizeRow& row) {
  if (!p.LblPrizeInfo.Exists(k)) {
    forms::Label& line = p.LblPrizeInfo.Load(k);
    const forms::Label& above = p.LblPrizeInfo[k - 1];
    line.Move(p.LblPrizeInfo[0].Left, above.Top + above.Height + 2);
  }
  p.LblPrizeInfo[k].Caption = Text(row.rank) + QStringLiteral(": ") + Text(row.prize);
  p.LblPrizeInfo[k].Visible = true;
}

// The 1-based row of the tournament's current start in the display list; 0 for none.
int CurrentRowOf(const MatchState& s, std::int32_t id) {
  for (std::size_t i = 0; i < s.CurMatchShow.size(); ++i) {
    // A finished run can share its tournament's id, so such rows are passed over; the detail is
    // for current starts.
    if (!s.CurMatchShow[i].CLastFlg && s.CurMatchShow[i].CId == id) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

void NameMatchButtons(const PanelContext& x) {
  x.m.ImgShowMatch.iCaption = QStringLiteral("Tolvek") + Text(x.state.CurMatchName);
  x.p.ImgMatchListName.iCaption = Text(x.state.CurMatchName);
  x.m.ImgShowMatch.refresh();
  x.p.ImgMatchListName.refresh();
}

// Returns true once a page is on screen. `page` is both the wish and the answer: it comes back
// changed when the list has become too short for it.
bool InitCurMatchShow(const PanelContext& x, int& page) {
  MatchState& s = x.state;
  // Leaves before ResetListSide, so with no records the panel keeps what it showed.
  if (s.CurMatch.empty()) return false;
  // Has to be asked before LinkCurMatch, which does the linking and so changes the answer.
  const bool linking = NeedsLinking(s);
  LinkCurMatch(s);
  // LinkCurMatch reports a missing definition and an empty display list with the same false, so
  // its result is not used. A record without a definition stops here with the panel untouched; an
  // empty display list goes on and clears it.
  for (const CurMatchRec& rec : s.CurMatch) {
    if (rec.AllIndex < 1) return false;
  }
  if (linking) NameMatchButtons(x);
  ResetListSide(x);
  const int rows = static_cast<int>(s.CurMatchShow.size());
  if (rows == 0) {
    x.m.Pic_matchDetail.Tag = QString();
    return false;
  }
  // Raises a page below 1 to the first, then steps back while the page would start past the end.
  // With five rows to a page and 8 rows, page 3 would start at row 11, so page 2 from row 6 is
  // shown.
  page = std::max(page, 1);
  while (page > 1 && MatchListRow(page, 0) > rows) --page;
  x.m.Pic_matchDetail.Tag = QString::number(page);
  // Rounds up: 8 rows at five a page make 2 pages, 10 rows also 2.
  const int pages = rows / kMatchListRowsPerPage + (rows % kMatchListRowsPerPage != 0 ? 1 : 0);
  for (int slot = 0; slot < kMatchListRowsPerPage; ++slot) {
    const int row = MatchListRow(page, slot);
    if (row > rows) break;
    x.p.ImgMatch[slot].Visible = true;
    const CurMatchRec& rec = s.CurMatchShow[static_cast<std::size_t>(row - 1)];
    const MatchDef* def = s.Definition(rec.AllIndex);
    if (def == nullptr) continue;
    if (rec.CLastFlg) {
      FillFinishedRow(x, slot, row, pages > 1, rec, *def);
    } else {
      FillCurrentRow(x, slot, row, rec, *def);
    }
  }
  x.p.LblshowPage[0].Tag = QString::number(pages);
  SetPageButtons(x, pages > 1);
  x.p.LblshowPage[0].Caption = QString::number(page) + QStringLiteral("/") + QString::number(pages);
  return true;
}

// Clears first, so a row out of range, a finished run or a record without a definition leaves an
// empty detail, not the previous one.
void ShowMatchDetail(const PanelContext& x, int row) {
  ClearDetail(x);
  MatchState& s = x.state;
  if (row < 1 || row > static_cast<int>(s.CurMatchShow.size())) return;
  const CurMatchRec& rec = s.CurMatchShow[static_cast<std::size_t>(row - 1)];
  const MatchDef* def = s.Definition(rec.AllIndex);
  if (def == nullptr || rec.CLastFlg) return;
  MatchPanels& p = x.p;
  // The id is kept besides the row number because a rebuilt list may hold the tournament at
  // another row.
  p.detailMatchId = rec.CId;
  p.LblShowName.Tag = QString::number(row);
  p.LblShowName.Caption = QStringLiteral("PelsaTolvek") + Text(def->MName);
  p.LblShowInfo[0].Caption = Text(rec.StratTime);
  // Lower limit first: with utl 10 and ut 100 the text is "10-100".
  p.LblShowInfo[1].Caption = QString::number(def->utl) + QStringLiteral("-") + QString::number(def->ut);
  p.LblShowInfo[2].Caption = Text(rec.NextTimeText);
  p.LblShowInfo[3].Caption = Text(def->exText);
  p.LblNote.Caption = Text(def->des);
  ShowInFront(p.LblNote);
  for (int i = 0; i <= 3; ++i) {
    ShowInFront(p.LblShowTip[i]);
    ShowInFront(p.LblShowInfo[i]);
  }
  // The stamp and the sign-up button exclude each other, and ClearDetail has hidden both. Signed
  // up wins whatever the state; not signed up offers the button only in state 0 and a stamp in
  // states 1 and 2. Other values show neither.
  if (rec.SignUp == 1) {
    LoadPanelGif(x, kSignedUpStamp, p.ImgShowSign);
    p.ImgShowSign.Visible = true;
  } else if (rec.SignUp == 0 && rec.CState == 0) {
    LoadPanelGif(x, kSignUpPicture, p.ImgSign);
    p.ImgSign.Tag = QStringLiteral("0");
    p.ImgSign.Visible = true;
  } else if (rec.SignUp == 0 && (rec.CState == 1 || rec.CState == 2)) {
    LoadPanelGif(x, rec.CState == 1 ? kRunningStamp : kEndedStamp, p.ImgShowSign);
    p.ImgShowSign.Visible = true;
  }
  // The first prize row with an empty rank ends the list, even if more follow.
  for (std::size_t k = 0; k < rec.Prize.size() && !rec.Prize[k].rank.empty(); ++k) {
    ShowPrizeLine(p, static_cast<int>(k), rec.Prize[k]);
  }
  // The definition's table is the fallback for a record that supplied no prize. A written line
  // contains at least ": ", so an empty first caption proves that none was shown.
  if (p.LblPrizeInfo[0].Caption.value().isEmpty()) {
    for (std::size_t k = 0; k < def->PrizeTable.size(); ++k) ShowPrizeLine(p, static_cast<int>(k), def->PrizeTable[k]);
  }
}

void RefreshMatchList(const PanelContext& x) {
  // Must be read before InitCurMatchShow, whose clearing sets detailMatchId to 0.
  const std::int32_t shownId = x.p.detailMatchId;
  int page = TagNumber(x.m.Pic_matchDetail);
  if (!InitCurMatchShow(x, page)) return;
  const int shownRow = shownId == 0 ? 0 : CurrentRowOf(x.state, shownId);
  // If the tournament has no current start any more, the detail moves to the first row of the
  // page, found through its start label's tag.
  ShowMatchDetail(x, shownRow != 0 ? shownRow : TagNumber(x.p.LblMathStart[0]));
}

}  // namespace match
