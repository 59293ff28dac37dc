/*
 * Builds the tournament buttons and the contents of the list and ranking panels, and returns them
 * to their resting look. initMatchUI does the building and event wiring once, when the panels
 * object does not exist yet, and then runs Reset on each call, the first included. Building is
 * order-dependent: buttons take their size from their pictures before others are placed against
 * them, and the result box copies its geometry from the first list row. Positions inside the
 * panels are fixed pixels, while the buttons and ticker on the window follow its scale.
 */
#include "match/match_layout.h"

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_panel_events.h"
#include "match/match_panels.h"
#include "match/panel_art.h"
#include "match/panel_buttons.h"
#include "resources/picture_loader.h"

namespace match {
namespace {

// Both the layout and Reset index the row controls from 0 to kRowCount - 1, so the row arrays must
// have this many elements loaded.
constexpr int kRowCount = 5;
constexpr double kRowPitch = 65;
const forms::Color kButtonCaption = forms::RGB(255, 204, 50);
const forms::Color kDetailText = forms::RGB(248, 206, 178);
const forms::Color kRankRed = forms::RGB(255, 0, 0);
constexpr int kCentre = forms::Label::kCenter;
// The two faces of the panels' labels.
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kSongTi = QStringLiteral("宋体");

void LoadGif(Client& c, int id, forms::PictureTarget& target) { resources::LoadResPicture(c.pictures, id, "GIF", target); }

// A hover id of 0 means the button has no hover picture. The caption is stored here and the
// callers refresh afterwards, once font and colour are settled too.
void InitButton(Client& c, controls::inode_pic& button, int normal, int hover, const QString& caption) {
  button.init();
  button.iState = 0;
  // Assigned as a picture object, the normal picture sizes the button to itself (its panels count
  // in pixels).
  const QPixmap picture = resources::LoadResPictureObject(c.pictures, normal, "GIF");
  // Size comes from the normal picture, and PlaceMatchButtons and LayOutButtons later subtract
  // these heights, so this has to run before them.
  button.Move(button.Left, button.Top, picture.width(), picture.height());
  button.MouseOriPic = picture;
  if (hover != 0) button.MouseInPic = resources::LoadResPictureObject(c.pictures, hover, "GIF");
  button.iCaption = caption;
  button.Tag = QStringLiteral("0");
}

void CaptionButton(controls::inode_pic& button) {
  button.iFontSize = 12;
  button.iColor = kButtonCaption;
  button.refresh();
}

// The match button right above the prize-ranking button, the fold button beside it.
void PlaceMatchButtons(Client& c) {
  MatchControls& m = c.match().controls();
  m.ImgShowMatch.Left = 3 * c.window.ScaleX;
  // The bottom edge ends one scaled unit above the anchor: with the anchor at 600, a height of 30
  // and a scale of 1, the top is 569. Reset repeats this placement, so a changed anchor or scale
  // takes effect on the next initMatchUI.
  m.ImgShowMatch.Top = c.match().anchor().Top - m.ImgShowMatch.Height - c.window.ScaleY;
  // The offset is not scaled, in keeping with a button whose width is that of its picture.
  m.ImgOpenMatchBtn.Left = m.ImgShowMatch.Left + 94;
  m.ImgOpenMatchBtn.Top = m.ImgShowMatch.Top;
}

void LayOutButtons(Client& c) {
  MatchControls& m = c.match().controls();
  InitButton(c, m.ImgShowMatch, 914, 915, QStringLiteral("PelsaTolvek"));
  CaptionButton(m.ImgShowMatch);
  InitButton(c, m.ImgShowSort, 916, 917, QStringLiteral(" "));
  m.ImgShowSort.refresh();
  PlaceMatchButtons(c);
  m.ImgShowSort.Left = m.ImgShowMatch.Left;
  // Stacked on the match button with a gap of two scaled units, so it needs PlaceMatchButtons to
  // have run.
  m.ImgShowSort.Top = m.ImgShowMatch.Top - m.ImgShowSort.Height - 2 * c.window.ScaleY;
  m.ImgShowMatch.Visible = false;
  m.ImgShowSort.Visible = false;
  m.ImgShowSort.ZOrder(0);
  m.ImgShowMatch.ZOrder(0);
}

// Five rows 65 pixels apart, each row's labels over its background.
void LayOutRows(Client& c, MatchPanels& p) {
  // Row 0 is the pattern: the later rows and the result box are positioned from its controls, so
  // moving it moves them too.
  p.ImgMatch[0].Move(15, 55);
  p.ImgMatch[0].Visible = false;
  LoadGif(c, 921, p.ImgMatch[0]);
  p.LblMathName[0].Move(25, 60, 175, 25);
  p.LblMathName[0].Alignment = kCentre;
  p.LblMathName[0].ForeColor = forms::RGB(255, 255, 0);
  p.LblMathName[0].SetFont(kSansSerif, 13.5, true);
  p.LblMathStart[0].AutoSize = true;
  // Starts just right of the name: 25 + 175 + 2 = 202.
  p.LblMathStart[0].Left = p.LblMathName[0].Left + p.LblMathName[0].Width + 2;
  // Centres the start label on the name's height: for a label 13 high, 60 + (25 - 13) / 2 = 66.
  p.LblMathStart[0].Top = p.LblMathName[0].Top + (p.LblMathName[0].Height - p.LblMathStart[0].Height) / 2;
  // Sits directly under the name at 60 + 25 = 85, or at 87 when the window is scaled down.
  p.LblMathLeft[0].Move(p.LblMathName[0].Left, p.LblMathName[0].Top + p.LblMathName[0].Height +
                                                   (c.window.ScaleY < 1 ? 2 : 0),
                        p.LblMathName[0].Width, 13);
  p.LblMathLeft[0].Alignment = kCentre;
  p.LblMathNum[0].Move(p.LblMathStart[0].Left, p.LblMathLeft[0].Top, 96, 13);
  for (forms::ControlArray<forms::Label>* labels : {&p.LblMathStart, &p.LblMathLeft, &p.LblMathNum}) {
    (*labels)[0].ForeColor = forms::RGB(255, 255, 255);
  }
  // Tops are chained from the row before, which puts the backgrounds at 55, 120, 185, 250 and 315.
  // The columns come from row 0.
  for (int i = 1; i < kRowCount; ++i) {
    p.ImgMatch.Load(i).Move(p.ImgMatch[0].Left, p.ImgMatch[i - 1].Top + kRowPitch);
    // The background is raised before the labels of its row; the other way round it would be
    // raised over them.
    p.ImgMatch[i].ZOrder(0);
    for (forms::ControlArray<forms::Label>* labels : {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum}) {
      forms::Label& label = labels->Load(i);
      label.Move((*labels)[0].Left, (*labels)[i - 1].Top + kRowPitch);
      label.ZOrder(0);
    }
  }
}

void LayOutDetail(Client& c, MatchPanels& p) {
  p.LblShowName.Move(377, 22, 196, 24);
  p.LblShowName.Alignment = kCentre;
  p.LblShowName.ForeColor = forms::RGB(255, 255, 0);
  p.LblShowName.SetFont(kSansSerif, 13.5, true);
  const QString tips[] = {QStringLiteral("开赛时间："), QStringLiteral("人数限制："), QStringLiteral("比赛时长："),
                          QStringLiteral("报名费用：")};
  // Element 0 already exists in both arrays, so Load is called for 1 to 3 only.
  for (int i = 0; i <= 3; ++i) {
    forms::Label& tip = i == 0 ? p.LblShowTip[0] : p.LblShowTip.Load(i);
    forms::Label& info = i == 0 ? p.LblShowInfo[0] : p.LblShowInfo.Load(i);
    tip.AutoSize = true;
    info.AutoSize = true;
    tip.Caption = tips[i];
    // The heading tops are 53, 71, 89 and 107, each 18 below the one before.
    tip.Move(p.LblShowName.Left, i == 0 ? 53 : p.LblShowTip[i - 1].Top + 18);
    info.Move(tip.Left + tip.Width, tip.Top);
  }
  for (int i = 0; i <= 3; ++i) {
    for (forms::Label* label : {&p.LblShowTip[i], &p.LblShowInfo[i]}) {
      label->ForeColor = kDetailText;
      label->SetFont(kSongTi, 10);
    }
  }
  // The panel keeps its size at every scale, so the note has room under the detail lines at each.
  forms::Label& lastTip = p.LblShowTip[3];
  // Uses the height of the last heading, which sizes itself to its text, so the fonts must be set
  // first. For a heading at 107 and 13 high the note starts at 107 + 13 + 20 = 140 and ends at
  // 218.
  p.LblNote.Move(p.LblShowName.Left + 3, lastTip.Top + lastTip.Height + 20, p.LblShowName.Width, 78);
  p.LblNote.ForeColor = forms::RGB(192, 192, 0);
  p.LblNote.SetFont(kSongTi, 10);
  // The prize heading is laid out but never shown: the prize lines name their places themselves.
  p.LblPrizeTip.Caption = QStringLiteral("比赛奖励：");
  p.LblPrizeTip.Move(p.LblShowName.Left, p.LblNote.Top + p.LblNote.Height + 5);
  forms::Label& prize = p.LblPrizeInfo[0];
  prize.SetFont(kSongTi, 10);
  prize.ForeColor = kDetailText;
  prize.Caption = QString();
  prize.AutoSize = true;
  // Only the first prize line is placed here, 9 pixels under the note, or 11 at a reduced scale;
  // ShowPrizeLine adds further lines below it as a tournament needs them.
  prize.Move(p.LblShowName.Left, p.LblNote.Top + p.LblNote.Height + 9 + (c.window.ScaleY < 1 ? 2 : 0));
  p.LblShowLeftTime.Alignment = kCentre;
  p.LblShowLeftTime.SetFont(kSansSerif, 18);
  p.LblShowLeftTime.ForeColor = forms::RGB(255, 255, 255);
  p.LblShowLeftTime.Move(352, 326, 265, 29);
  p.ImgSign.Move(496, 360);
  p.ImgShowSign.Move(464, 16);
}

// Pair 0, which the match list drives through SetPageButtons, lies in a row with its page text
// between the arrows. Pair 1 is stacked instead: up at 256, text at 282, down at 310.
void LayOutPaging(MatchControls& m, MatchPanels& p) {
  m.ImgUppage[0].Move(177, 372);
  p.LblshowPage[0].Move(228, 376, 51, 20);
  m.ImgDownpage[0].Move(280, 372);
  m.ImgUppage[1].Move(310, 256);
  p.LblshowPage[1].Move(280, 282, 50, 45);
  m.ImgDownpage[1].Move(310, 310);
  for (int i = 0; i <= 1; ++i) {
    p.LblshowPage[i].ForeColor = forms::RGB(255, 255, 255);
    p.LblshowPage[i].SetFont(kSansSerif, 12);
  }
  p.LblshowPage[0].Alignment = kCentre;
  p.LblshowPage[1].Alignment = forms::Label::kRightJustify;
}

// The ranking texts, and the background the ranking is drawn over.
void LayOutRanking(MatchControls& m, MatchPanels& p) {
  p.ListSort.Move(23, 68, 300, 320);
  p.ListSort.Visible = false;
  // Labels 0 to 2 take the place, score and gap that ShowOwnResult writes; label 3 is the
  // countdown that hideRankingCountdown removes.
  p.LblSortInfo[0].Move(486, 80);
  p.LblSortInfo[1].Move(p.LblSortInfo[0].Left, 130);
  p.LblSortInfo[2].Move(p.LblSortInfo[0].Left, 185, 58, 20);
  p.LblSortInfo[4].Move(356, 244, 241, 96);
  p.LblSortInfo[3].Move(355, 365, 240, 45);
  // The centred labels keep the fixed widths given above, as centring needs a width; labels 0 and
  // 1 grow with their text instead.
  for (int i : {2, 3}) p.LblSortInfo[i].Alignment = kCentre;
  for (int i = 0; i <= 1; ++i) p.LblSortInfo[i].AutoSize = true;
  for (int i = 0; i <= 3; ++i) p.LblSortInfo[i].SetFont(kSansSerif, 12);
  for (int i = 0; i <= 2; ++i) p.LblSortInfo[i].ForeColor = kRankRed;
  p.LblSortInfo[3].ForeColor = forms::RGB(255, 255, 255);
  p.LblSortInfo[4].ForeColor = forms::RGB(255, 197, 96);
  p.LblSortInfo[4].SetFont(kSongTi, 10);
  p.LblSortTime.AutoSize = true;
  p.LblSortTime.Move(344, 16);
  p.LblSortTime.ForeColor = kRankRed;
  p.LblSortTime.SetFont(kSansSerif, 13.5);
  p.LblServerTime.AutoSize = true;
  p.LblServerTime.Move(128, 16);
  p.LblServerTime.ForeColor = kRankRed;
  p.LblServerTime.SetFont(kSansSerif, 13.5);
  m.ImgRefresh.Move(560, 368);
}

// The box over a finished run: its first three lines stand where a row's labels stand on the row's
// background, four more lines below them.
void LayOutOverlay(MatchPanels& p) {
  // ResultBoxTop uses this height to keep the box inside the list, so a taller box rises earlier
  // on the lower rows.
  p.LMatchShow.Move(0, 0, 324, 166);
  forms::ControlArray<forms::Label>* models[] = {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft};
  p.LblInfoLMatch[0].FontName = kSansSerif;
  for (int i = 1; i <= 6; ++i) p.LblInfoLMatch.Load(i);
  // Copies from row 0, so LayOutRows must have run; the models are name, start and remaining time,
  // in the order in which FillFinishedRow writes its texts.
  for (int i = 0; i <= 2; ++i) {
    const forms::Label& model = (*models[i])[0];
    forms::Label& line = p.LblInfoLMatch[i];
    line.Alignment = model.Alignment.value();
    line.AutoSize = model.AutoSize.value();
    // Converts panel coordinates to coordinates within the box by taking off the row background's
    // origin: the name at 25, 60 becomes 10, 5.
    line.Move(model.Left - p.ImgMatch[0].Left, model.Top - p.ImgMatch[0].Top, model.Width, model.Height);
    line.FontSize = model.FontSize;
    line.ForeColor = model.ForeColor;
  }
  for (int k = 0; k <= 3; ++k) {
    forms::Label& line = p.LblInfoLMatch[3 + k];
    line.AutoSize = true;
    // Tops are 60, 87, 114 and 141, which keeps the last line starting inside the box height of
    // 166.
    line.Move(96, 60 + 27 * k);
    line.ForeColor = forms::RGB(217, 144, 78);
    line.SetFont(kSongTi, 14);
  }
}

// Both panels are hidden while they are filled. The backgrounds are made last, from panels whose
// controls already have their places.
void LayOut(Client& c, MatchPanels& p) {
  MatchControls& m = c.match().controls();
  m.Pic_matchDetail.Visible = false;
  m.Pic_sortDetail.Visible = false;
  m.Pic_matchDetail.Picture = PanelBackground(kPanelWidth, kPanelHeight);
  for (int i = 0; i <= 1; ++i) m.ImgCloseList[i].Move(592, 8);
  LayOutButtons(c);
  p.ImgMatchListName.Move(5, 5);
  InitButton(c, p.ImgMatchListName, 920, 0, QStringLiteral("PelsaTolvek"));
  CaptionButton(p.ImgMatchListName);
  LayOutRows(c, p);
  LayOutDetail(c, p);
  LayOutPaging(m, p);
  LayOutRanking(m, p);
  LayOutOverlay(p);
  // Kept beside the picture in use, because the ranking is drawn over that one and
  // ApplyDecodeEffects needs a clean copy to restore.
  p.sortBackground = RankingBackground(p);
  m.Pic_sortDetail.Picture = p.sortBackground;
  p.LMatchShow.Picture = ResultBoxBackground(p);
}

void Empty(forms::Label& label) { label.Caption = QString(); }

// The list's pair is only disabled here, its visibility being left to SetPageButtons, whereas the
// other pair is hidden as well. Both page texts end as "1/1".
void ResetPaging(Client& c, MatchControls& m, MatchPanels& p) {
  m.ImgUppage[1].Enabled = false;
  m.ImgUppage[1].Visible = false;
  m.ImgDownpage[1].Enabled = false;
  m.ImgDownpage[1].Visible = false;
  Empty(p.LblshowPage[1]);
  p.LblshowPage[1].Visible = false;
  m.ImgUppage[0].Enabled = false;
  m.ImgDownpage[0].Enabled = false;
  // One line per pair, up picture first, then down. The list's pair gets the same grey pictures
  // that SetPageButtons uses for a list without pages.
  const int pictures[2][2] = {{936, 939}, {928, 931}};
  for (int i = 0; i <= 1; ++i) {
    m.ImgUppage[i].Tag = QStringLiteral("0");
    LoadGif(c, pictures[i][0], m.ImgUppage[i]);
    m.ImgDownpage[i].Tag = QStringLiteral("0");
    LoadGif(c, pictures[i][1], m.ImgDownpage[i]);
    p.LblshowPage[i].Caption = QStringLiteral("1/1");
  }
  for (int i = 0; i <= 1; ++i) {
    m.ImgCloseList[i].Tag = QStringLiteral("0");
    LoadGif(c, 918, m.ImgCloseList[i]);
  }
}

// Texts, tags and pictures return to rest, but the Visible property of the two panels themselves
// is not touched.
void Reset(Client& c, MatchPanels& p) {
  MatchControls& m = c.match().controls();
  PlaceMatchButtons(c);
  m.ImgOpenMatchBtn.Visible = false;
  m.ImgOpenMatchBtn.Enabled = false;
  p.LMatchShow.Visible = false;
  for (int i = 0; i < p.LblInfoLMatch.Count(); ++i) {
    Empty(p.LblInfoLMatch[i]);
    p.LblInfoLMatch[i].Visible = false;
  }
  p.ImgSign.Visible = false;
  p.ImgShowSign.Visible = false;
  ResetPaging(c, m, p);
  p.LblSortInfo[0].Tag = QString();
  p.ImgMatchListName.Visible = true;
  for (int r = 0; r < kRowCount; ++r) {
    // While a row is filled this tag holds the tournament's id, so clearing it detaches the row
    // from its old tournament.
    p.LblMathName[r].Tag = QString();
    for (forms::ControlArray<forms::Label>* labels : {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum}) {
      Empty((*labels)[r]);
    }
    LoadGif(c, 921, p.ImgMatch[r]);
    p.ImgMatch[r].Tag = QStringLiteral("0");
  }
  Empty(p.LblShowName);
  for (int i = 0; i <= 3; ++i) {
    p.LblShowTip[i].Visible = false;
    Empty(p.LblShowInfo[i]);
  }
  // Runs to Count() because ShowPrizeLine loads lines on demand. Surplus lines are hidden, not
  // unloaded, and are used again later.
  for (int i = 0; i < p.LblPrizeInfo.Count(); ++i) {
    Empty(p.LblPrizeInfo[i]);
    p.LblPrizeInfo[i].Visible = false;
  }
  p.LblPrizeTip.Visible = false;
  Empty(p.LblNote);
  Empty(p.LblShowLeftTime);
  // The tag carries the list's current page; empty means that no page has been shown.
  m.Pic_matchDetail.Tag = QString();
  p.ListSort.Visible = false;
  p.ListSort.Clear();
  p.ListSort.Tag = QString();
  for (int i = 0; i <= 4; ++i) Empty(p.LblSortInfo[i]);
  // The refresh button starts disabled and hidden under its own tag value; ShowRefreshReady sets
  // the tag to "0" and enables it.
  m.ImgRefresh.Tag = QStringLiteral("2");
  LoadGif(c, 947, m.ImgRefresh);
  m.ImgRefresh.Enabled = false;
  m.ImgRefresh.Visible = false;
  // The ticker lies on the window, so place and size follow the scale: at a ScaleX of 0.5 it
  // starts at 78 and is 364 wide.
  m.moveWord1.Move(156 * c.window.ScaleX, 97 * c.window.ScaleY, 728 * c.window.ScaleX, 25 * c.window.ScaleY);
  m.moveWord1.Visible = true;
  m.moveWord1.FontSize = c.window.ScaleX < 1 ? 10 : 12;
}

}  // namespace

// The panels object doubles as the marker that building is done. Loading the control arrays and
// wiring the events therefore happen once, however often this is called.
void initMatchUI(Client& c) {
  Match& match = c.match();
  if (!match.panels) {
    match.panels = std::make_unique<MatchPanels>(c.match().controls());
    LayOut(c, *match.panels);
    WireMatchPanels(c, *match.panels);
  }
  Reset(c, *match.panels);
}

}  // namespace match
