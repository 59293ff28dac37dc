#pragma once

#include <Qt>

namespace app {
class Program;
}

namespace forms {
class Control;
}

// The player at an in-process table: reads what the table asks and answers it through the
// controls' own input events (Qt mouse events on their widgets), as a person would.
class TablePlayer {
 public:
  explicit TablePlayer(app::Program& c) : c_(c) {}

  bool ShowHandAsked() const;
  bool CallAsked() const;
  bool OwnTurn() const;
  // The own turn follows another seat's play (it may pass).
  bool Following() const;

  // Clicks one of the two show-hand answers.
  void AnswerShowHand(bool show);
  // Raises one card of a pair the seat may call and clicks the call button.
  void CallCard();
  // Raises the last card of the hand with a left press and plays it with a right press on it.
  void LeadLastCard();
  // Clicks the hint button and, when it raised a play, the play button.
  void PlayHint();
  void Pass();
  // Clicks the table's start button; false when the click changed nothing at the table: the button
  // stayed usable and no frame was queued.
  bool PressStart();

  int RaisedCount() const;

 private:
  void PressCard(int position, Qt::MouseButton button);
  static void Click(forms::Control& control);

  app::Program& c_;
};
