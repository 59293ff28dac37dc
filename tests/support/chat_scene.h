#pragma once

#include <QString>
#include <ostream>
#include <vector>

#include "protocol/command_frame.h"
#include "support/scene.h"

// A logged-in own seat under the nickname 老王 with the four other seats taken by arrival frames
// (login names and nicknames "p8", "p16", "p1", "p2"); the main loop stays off, so whatever the
// chat sends waits in the SendRing.
class ChatScene : public Scene {
 public:
  ChatScene();

  // A chat frame as the server would see it.
  struct SentLine {
    QString text;
    int target = 0;
    int kind = 0;
    int number = 0;
    friend bool operator==(const SentLine&, const SentLine&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SentLine& line);
  };
  std::vector<SentLine> SentLines();

  QString Nickname(int position) const;
  QString Box();
  void Type(const QString& text);
  void PressKey(int KeyAscii);
};
