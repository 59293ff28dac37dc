/*
 * Lays out the Score window and ties its events to their handlers. The constructor needs no
 * client; CreateScoreForm adds the event closures, which hold the client by reference, so the
 * client must outlive the form. The handlers fetch the form through the table at each call.
 * Closing only hides the window, so its lines stay in the lists.
 */
#include "table/settlement/score_window.h"

#include "client/client.h"
#include "platform/forms/caption_drag.h"
#include "platform/forms/input_codes.h"
#include "table/settlement/result_window_parts.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"
#include "ui/window_placement.h"

namespace table {
namespace {

constexpr int kScoreWidth = 679;
constexpr int kScoreHeight = 480;
constexpr int kTitleHeight = 40;
constexpr int kColumnLeft = 12;
// Five columns fill the width: the last starts at 12 + 4 * 132 = 540 and ends at 667, leaving the
// same 12 pixels on the right as on the left.
constexpr int kColumnStep = 132;
constexpr int kColumnWidth = 127;
using forms::kLeftButton;

}  // namespace

ScoreForm::ScoreForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  Caption = QStringLiteral("战绩板");
  // The outer size is given in twips, the positions inside in pixels.
  Width = kScoreWidth * forms::kTwipsPerPixel;
  Height = kScoreHeight * forms::kTwipsPerPixel;
  // The caption is drawn into the picture, so it must be set before this.
  SetPictureDrawn({kScoreWidth, kScoreHeight}, ui::PanelDrawing(kScoreWidth, kScoreHeight, kTitleHeight, Caption));
  for (int p = 0; p < kSeatCount; ++p) {
    const double left = kColumnLeft + p * kColumnStep;
    PlaceSeatHead(Tou[p], ID[p], left, kColumnWidth, kTitleHeight + 6, p);
    State[p].Move(left, 122, kColumnWidth, 300);
    // The upper list ends at 122 + 300 = 422, four pixels above this one, which ends at 468 of
    // 480.
    State[p + kSeatCount].Move(left, 426, kColumnWidth, 42);
    // The lines are there to be read: a press meant for the play buttons the sheet may lie over
    // chooses none of them.
    State[p].ShowLinesOnly();
    State[p + kSeatCount].ShowLinesOnly();
  }
  Image1.Move(kScoreWidth - 31, 10);
}

std::unique_ptr<ScoreForm> CreateScoreForm(Client& c) {
  auto form = std::make_unique<ScoreForm>(c.platform().clock);
  form->Load = [&c] { Score::Form_Load(c); };
  form->MouseDown = [&c](int Button, int, double X, double Y) { Score::Form_MouseDown(c, Button, X, Y); };
  form->MouseMove = [&c](int, int, double, double) { Score::Form_MouseMove(c); };
  form->Image1.Click = [&c] { Score::Image1_Click(c); };
  form->Image1.MouseMove = [&c](int, int, double, double) { Score::Image1_MouseMove(c); };
  return form;
}

namespace Score {

void Form_Load(Client& c) {
  ScoreForm& f = c.table().Score().Get();
  ui::PlaceAtHalfSum(c.tableWindow(), c.tableSurface(), f);
  ShowNormalClose(c, f.Image1);
}

void Form_MouseDown(Client& c, int Button, double X, double Y) {
  if (Button == kLeftButton) forms::DragByCaption(c.table().Score().Get(), X, Y);
}

void Form_MouseMove(Client& c) {
  RestoreCloseButton(c, c.table().Score().Get().Image1);
}

void Image1_Click(Client& c) {
  c.table().Score().Get().Visible = false;
}

void Image1_MouseMove(Client& c) {
  HoverCloseButton(c, c.table().Score().Get().Image1);
}

}  // namespace Score
}  // namespace table
