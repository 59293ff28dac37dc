/*
 * Sets up the table's windows and control groups in two stages: the constructor gives each window
 * its factory, and the Attach methods build the control groups on a surface handed in later. The
 * group accessors dereference pointers that start null, so each Attach must run before its
 * accessor is used.
 */
#include "table/table.h"

#include "table/animation_controls.h"
#include "table/card_controls.h"
#include "table/display/player_card.h"
#include "table/display/refused_play_notice.h"
#include "table/player/play_controls.h"
#include "table/settlement/hero_window.h"
#include "table/seat_controls.h"
#include "table/settlement/score_window.h"
#include "ui/program_windows.h"
#include "ui/table_surface.h"

namespace table {

Table::Table(Client& c)
    : Score_([&c] { return CreateScoreForm(c); }),
      Hero_([&c] { return CreateHeroForm(c); }),
      ChuPai_([&c] { return CreateChuPaiForm(c); }),
      Information_([&c] { return CreateInformationForm(c); }) {}

// Defined here because the unique_ptr members need the complete control types, which the header
// only declares.
Table::~Table() = default;

void Table::AttachSeats(const ui::TableSurface& s) {
  // The bars are borrowed, so they must outlive the use of bars().
  bars_ = &s.bars;
  seats_ = std::make_unique<SeatControls>(s.surface);
}

void Table::AttachCards(const ui::TableSurface& s) {
  cards_ = std::make_unique<CardControls>(s.surface);
}

void Table::AttachPlay(const ui::TableSurface& s) {
  play_ = std::make_unique<PlayControls>(s.surface);
}

void Table::AttachAnimations(const ui::TableSurface& s) {
  animations_ = std::make_unique<AnimationControls>(s.surface);
}

void Table::AddProgramWindows(ui::ProgramWindows& w) {
  w.ChuPai = &ChuPai_;
  w.Hero = &Hero_;
  w.Information = &Information_;
  w.Score = &Score_;
}

}  // namespace table
