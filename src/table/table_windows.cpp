#include "table/table_windows.h"

#include "client/client.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/round_record_file.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "ui/window_placement.h"

namespace table {
namespace {

// Score and Hero: centred on the table window every time, then brought up in front or hidden.
void ToggleCentred(Client& c, forms::Form& window) {
  ui::CentreOnTable(c.tableWindow(), window);
  if (window.Visible) {
    window.Hide();
  } else {
    window.ZOrder(0);
    window.Show();
  }
}

}  // namespace

void ToggleScore(Client& c) {
  ScoreForm& score = c.table().Score().Get();
  if (!score.Visible) LoadRoundRecord(c, c.table().state.roundNum);
  ToggleCentred(c, score);
}

void ToggleHero(Client& c) {
  ToggleCentred(c, c.table().Hero().Get());
}

}  // namespace table
