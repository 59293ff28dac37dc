#include "table/table.h"

#include "mainwindow/player_card.h"
#include "table/display/refused_play_notice.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "ui/program_windows.h"

namespace table {

Table::Table(Client& c)
    : Score_([&c] { return CreateScoreForm(c); }),
      Hero_([&c] { return CreateHeroForm(c); }),
      ChuPai_([&c] { return CreateChuPaiForm(c); }),
      Information_([&c] { return mainwindow::CreateInformationForm(c); }) {}

Table::~Table() = default;

void Table::AddProgramWindows(ui::ProgramWindows& w) {
  w.ChuPai = &ChuPai_;
  w.Hero = &Hero_;
  w.Information = &Information_;
  w.Score = &Score_;
}

}  // namespace table
