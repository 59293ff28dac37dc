/*
 * Builds the scoreboard window and answers its events. The factory wires the controls to the
 * handlers in the Hero namespace, which fetch the window through the table. A click in one list
 * carries its row over to the others, and a double click brings that hand from the round record
 * into the Score window. Row k has to mean the same hand in all six lists for this to work.
 */
#include "table/settlement/hero_window.h"

#include <vector>

#include "client/client.h"
#include "table/settlement/result_window_parts.h"
#include "table/settlement/round_record_file.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"
#include "ui/window_placement.h"

namespace table {
namespace {

constexpr int kHeroWidth = 717;
constexpr int kHeroHeight = 454;
constexpr int kHeroTitleHeight = 40;
constexpr double kListTop = 122;
constexpr double kListHeight = 290;
constexpr double kNumLeft = 12;
constexpr double kNumWidth = 70;
constexpr double kGradeLeft = 88;
constexpr double kGradeStep = 124;
constexpr double kGradeWidth = 120;

// Num and the five Grade lists, which move together.
std::vector<forms::ListBox*> Lists(HeroForm& f) {
  std::vector<forms::ListBox*> lists{&f.Num};
  for (int p = 0; p < kSeatCount; ++p) lists.push_back(&f.Grade[p]);
  return lists;
}

void FollowList(HeroForm& f, forms::ListBox& leader) {
  // Selection and scroll position are both copied: the lists are separate controls, and an equal
  // selection alone would not keep their rows side by side.
  const int row = leader.ListIndex;
  const int top = leader.TopIndex;
  for (forms::ListBox* list : Lists(f)) {
    if (list == &leader) continue;
    list->ListIndex = row;
    list->TopIndex = top;
  }
}

void ShowHandOf(Client& c, const forms::ListBox& list) {
  forms::Window<ScoreForm>& score = c.table().Score();
  // The window is hidden while its contents are replaced and shown again afterwards.
  if (score.Get().Visible) score.Get().Visible = false;
  // Rows count from 0 and hands from 1, so row 0 loads hand 1. If that hand has no record, the
  // window still opens with its earlier contents.
  LoadRoundRecord(c, list.ListIndex + 1);
  score.Get().Visible = true;
}

}  // namespace

HeroForm::HeroForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  Caption = QStringLiteral("英雄榜");
  Width = kHeroWidth * forms::kTwipsPerPixel;
  Height = kHeroHeight * forms::kTwipsPerPixel;
  // The drawing takes the caption as its title, so Caption has to be set before this line.
  SetPictureDrawn({kHeroWidth, kHeroHeight}, ui::PanelDrawing(kHeroWidth, kHeroHeight, kHeroTitleHeight, Caption));
  Num.Move(kNumLeft, kListTop, kNumWidth, kListHeight);
  for (int p = 0; p < kSeatCount; ++p) {
    // Columns start 124 pixels apart and are 120 wide, which leaves gaps of 4. Position 4 starts
    // at 88 + 4 * 124 = 584 and ends at 704, inside the width of 717.
    const double left = kGradeLeft + p * kGradeStep;
    PlaceSeatHead(Tou[p], ID[p], left, kGradeWidth, kHeroTitleHeight + 6, p);
    Grade[p].Move(left, kListTop, kGradeWidth, kListHeight);
    // The totals start at 122 + 290 + 8 = 420 and end at 442, above the bottom edge at 454.
    sunScore[p].Move(left, kListTop + kListHeight + 8, kGradeWidth, 22);
    sunScore[p].label()->setAlignment(Qt::AlignCenter);
    sunScore[p].ForeColor = kNameColor;
    sunScore[p].Caption = QStringLiteral("0");
  }
  Image1.Move(kHeroWidth - 31, 10);
}

std::unique_ptr<HeroForm> CreateHeroForm(Client& c) {
  auto form = std::make_unique<HeroForm>(c.platform().clock);
  HeroForm& f = *form;
  f.Load = [&c] { Hero::Form_Load(c); };
  f.MouseMove = [&c](int, int, double, double) { Hero::Form_MouseMove(c); };
  f.Image1.Click = [&c] { Hero::Image1_Click(c); };
  f.Image1.MouseMove = [&c](int, int, double, double) { Hero::Image1_MouseMove(c); };
  f.Num.Click = [&c] { Hero::Num_Click(c); };
  f.Num.DblClick = [&c] { Hero::Num_DblClick(c); };
  f.Grade.Click = [&c](int Index) { Hero::Grade_Click(c, Index); };
  f.Grade.DblClick = [&c](int Index) { Hero::Grade_DblClick(c, Index); };
  return form;
}

namespace Hero {

void Form_Load(Client& c) {
  HeroForm& f = c.table().Hero().Get();
  f.WindowState = forms::WindowState::Normal;
  ui::CentreOnTable(c.tableWindow(), f);
  for (int p = 0; p < kSeatCount; ++p) {
    // An empty list is skipped, as its last row would come out as -1.
    if (f.Grade[p].ListCount() > 0) f.Grade[p].TopIndex = f.Grade[p].ListCount() - 1;
  }
  ShowNormalClose(c, f.Image1);
}

void Form_MouseMove(Client& c) {
  RestoreCloseButton(c, c.table().Hero().Get().Image1);
}

void Image1_Click(Client& c) {
  // The form is only hidden, so its rows are still there when it is shown again.
  c.table().Hero().Get().Visible = false;
}

void Image1_MouseMove(Client& c) {
  HoverCloseButton(c, c.table().Hero().Get().Image1);
}

void Num_Click(Client& c) {
  HeroForm& f = c.table().Hero().Get();
  FollowList(f, f.Num);
}

void Grade_Click(Client& c, int Index) {
  HeroForm& f = c.table().Hero().Get();
  FollowList(f, f.Grade[Index]);
}

void Num_DblClick(Client& c) {
  ShowHandOf(c, c.table().Hero().Get().Num);
}

void Grade_DblClick(Client& c, int Index) {
  ShowHandOf(c, c.table().Hero().Get().Grade[Index]);
}

}  // namespace Hero
}  // namespace table
