/*
 * Wipes what the played hands left in the two result windows, in the round marks and on disk. A
 * window that is not loaded is skipped, while the marks and the file are cleared either way.
 */
#include "table/settlement/round_results_reset.h"

#include <QFile>
#include <QPixmap>

#include "client/client.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/round_record.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace table {

void ForgetRoundResults(Client& c) {
  if (HeroForm* hero = c.table().Hero().IfLoaded()) {
    for (int i = 0; i < kSeatCount; ++i) {
      hero->Tou[i].Picture = QPixmap();
      hero->ID[i].Caption = QString();
      hero->Grade[i].Clear();
      // Only the caption is emptied; the running totals in the table state keep their values here.
      hero->sunScore[i].Caption = QString();
    }
    hero->Num.Clear();
    hero->Visible = false;
  }
  if (ScoreForm* score = c.table().Score().IfLoaded()) {
    for (int i = 0; i < kSeatCount; ++i) {
      score->Tou[i].Picture = QPixmap();
      score->ID[i].Caption = QString();
    }
    for (int i = 0; i < 2 * kSeatCount; ++i) score->State[i].Clear();
    score->Visible = false;
  }
  for (auto& marks : c.table().state.RoundMarks) marks.fill(false);
  QFile::remove(QString::fromStdString(c.programFolder + "/" + kRoundRecordFile));
}

}  // namespace table
