#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "protocol/command_frame.h"
#include "server/table_game.h"

namespace server {

// Robots typing a public line now and then. Which robot, which line and when come from a generator
// of their own, so the deals of a seed stay the same with or without the chat.
struct RobotLine {
  int seat = 0;
  protocol::CommandFrame frame;
};

class RobotChatter {
 public:
  // Numbered, each line ends with its number, so no two lines are alike.
  RobotChatter(std::uint32_t seed, bool numbered) : random_(seed), numbered_(numbered) {}

  // Milliseconds until the next line: between half and one and a half times the mean.
  int NextDelayMs(int meanSeconds);
  // A typed public line from one of the table's robots; nothing when no robot sits at the table.
  std::optional<RobotLine> Line(const std::array<SeatState, kSeats>& seats);

 private:
  std::mt19937 random_;
  bool numbered_;
  int linesTyped_ = 0;
};

}  // namespace server
