#pragma once

#include <string>

namespace protocol {
class CommandFrame;
}

namespace table {

struct ScoreSheet;
struct ScoreSheetInput;

// What the table tells the rest of the program as a hand runs and seats come and go. The table
// calls these at the spot where each happens and knows nobody who listens; this base listens to
// nothing, so a table alone runs.
class TableEvents {
 public:
  virtual ~TableEvents() = default;

  // A hand start arrived; the table has not yet touched its state.
  virtual void HandStarting() {}
  // The hand start brought the table forward and took the names, the session number and the wealth
  // display; the hand runs from here.
  virtual void HandRunning() {}
  // The hand in play is over for buying: a removal, a prepared table or a settlement part.
  virtual void HandStopped() {}
  // The show-hand step began.
  virtual void ShowHandStarting() {}

  // A player took seat position p; true when the seat's head mark shows (the plug-in knows of it).
  virtual bool SeatTaken(int, bool, int) { return false; }
  // The arrival at position p is drawn whole.
  virtual void SeatArrived(int) {}
  // A departure arrived; nothing of it is drawn yet.
  virtual void PlayerDeparting() {}
  // The player of position p, known by this login name, leaves; the seat is still drawn.
  virtual void SeatLeaving(int, const std::string&) {}
  // Position p no longer holds a player.
  virtual void SeatEmptied(int) {}
  // Position p's labels are cleared.
  virtual void SeatCleared(int) {}
  // Position p is removed with the own seat; it is still drawn.
  virtual void SeatRemoved(int) {}
  // The result windows are to be shown a moment from now.
  virtual void ResultWindowsDue() {}

  // The part completing the hand arrived; true when it is held back to be settled later.
  virtual bool SettlementHeld(const protocol::CommandFrame&) { return false; }
  // The score sheet is built: the lines and amounts others add to it go in.
  virtual void FillScoreSheet(ScoreSheetInput&) {}
  // The score sheet of the hand is shown.
  virtual void ScoreSheetShown(const ScoreSheet&) {}
  // A settlement part was settled or held back; the players' count is still the hand's.
  virtual void SettlementPartHandled() {}
  // A settlement part was handled whole: its last step.
  virtual void SettlementPartDone() {}
  // The settled hand's result is shown and the table waits for the next ready.
  virtual void HandSettled() {}
  // The settled hand's record is saved: the last step of a settlement.
  virtual void HandRecorded() {}

  // The seats' card records are empty again.
  virtual void SeatRecordsReset() {}
  // A reset for a new round hid the speech bubbles; nothing else of the table is reset yet.
  virtual void RoundResetStarting() {}
  // The table is reset for a new round.
  virtual void RoundReset() {}
  // The start button was pressed and the table is reset for the coming hand.
  virtual void StartPressed() {}
  // The ready countdown ran out and the table is reset for the coming hand.
  virtual void ReadyCountdownRanOut() {}
  // Too many turns ran out in a row.
  virtual void TurnsRanOut() {}
  // The table is left: closed by the server or the own seat removed.
  virtual void TableLeft() {}
};

}  // namespace table
