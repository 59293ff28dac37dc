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
  explicit RobotChatter(std::uint32_t seed) : random_(seed) {}

  // Milliseconds until the next line: between half and one and a half times the mean.
  int NextDelayMs(int meanSeconds);
  // A typed public line from one of the table's robots; nothing when no robot sits at the table.
  std::optional<RobotLine> Line(const std::array<SeatState, kSeats>& seats);

 private:
  std::mt19937 random_;
};

}  // namespace server
