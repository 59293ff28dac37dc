#pragma once

#include <string>

#include "table/table_events.h"

namespace app {

class Program;

// What the table's neighbours do when the table tells what happened, in the order each step always
// ran: video, props, rewards, chat and the tournament labels.
class TableListeners final : public table::TableEvents {
 public:
  explicit TableListeners(Program& c) : c_(c) {}

  void HandStarting() override;
  void HandRunning() override;
  void HandStopped() override;
  void ShowHandStarting() override;
  bool SeatTaken(int p, bool propsAllowed, int avatar) override;
  void SeatArrived(int p) override;
  void PlayerDeparting() override;
  void SeatLeaving(int p, const std::string& loginName) override;
  void SeatEmptied(int p) override;
  void SeatCleared(int p) override;
  void SeatRemoved(int p) override;
  void ResultWindowsDue() override;
  bool SettlementHeld(const protocol::CommandFrame& frame) override;
  void FillScoreSheet(table::ScoreSheetInput& in) override;
  void ScoreSheetShown(const table::ScoreSheet& sheet) override;
  void SettlementPartHandled() override;
  void SettlementPartDone() override;
  void HandSettled() override;
  void HandRecorded() override;
  void SeatRecordsReset() override;
  void RoundResetStarting() override;
  void RoundReset() override;
  void StartPressed() override;
  void ReadyCountdownRanOut() override;
  void TurnsRanOut() override;
  void TableLeft() override;

 private:
  Program& c_;
};

}  // namespace app
