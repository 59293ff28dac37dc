#pragma once

#include <memory>

#include "platform/forms/window.h"
#include "table/table_events.h"
#include "table/table_state.h"

class Client;

namespace ui {
struct ProgramWindows;
struct TableBars;
struct TableSurface;
}  // namespace ui

namespace table {

struct AnimationControls;
struct CardControls;
class ChuPaiForm;
class HeroForm;
class InformationForm;
struct PlayControls;
class ScoreForm;
struct SeatControls;

// The table subsystem: its state and its windows, each window created on first use.
class Table {
 public:
  explicit Table(Client& c);
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // The score sheet of a hand and the scoreboard of the stay.
  forms::Window<ScoreForm>& Score() { return Score_; }
  forms::Window<HeroForm>& Hero() { return Hero_; }
  // The notice of a refused play or call.
  forms::Window<ChuPaiForm>& ChuPai() { return ChuPai_; }
  // The player card popup.
  forms::Window<InformationForm>& Information() { return Information_; }

  // The table's control groups on the table surface, each created by its Attach in stacking order.
  void AttachSeats(const ui::TableSurface& s);
  void AttachCards(const ui::TableSurface& s);
  void AttachPlay(const ui::TableSurface& s);
  void AttachAnimations(const ui::TableSurface& s);
  SeatControls& seats() { return *seats_; }
  // The bars over the surface the seats were attached on: the side seats' names and ornaments.
  ui::TableBars& bars() { return *bars_; }
  CardControls& cards() { return *cards_; }
  PlayControls& play() { return *play_; }
  AnimationControls& animations() { return *animations_; }

  // Puts the table's windows into the minimise, boss-key, caption-drag and shut-down lists.
  void AddProgramWindows(ui::ProgramWindows& w);

  // Whom the table tells what happens; nobody until Listen.
  TableEvents& events() { return *events_; }
  void Listen(TableEvents& listener) { events_ = &listener; }

  TableState state;

 private:
  forms::Window<ScoreForm> Score_;
  forms::Window<HeroForm> Hero_;
  forms::Window<ChuPaiForm> ChuPai_;
  forms::Window<InformationForm> Information_;
  TableEvents nobody_;
  TableEvents* events_ = &nobody_;
  ui::TableBars* bars_ = nullptr;
  std::unique_ptr<SeatControls> seats_;
  std::unique_ptr<CardControls> cards_;
  std::unique_ptr<PlayControls> play_;
  std::unique_ptr<AnimationControls> animations_;
};

}  // namespace table
