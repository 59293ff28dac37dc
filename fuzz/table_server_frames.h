#pragma once

// The test server's table as the table fuzzer and its seed writer share it: the seeds are played on
// it, and an input starts at a fresh client or at one that took in the first frames of the table's
// game (table_fuzz_input.h).
#include <cstddef>
#include <cstdint>

#include "protocol/login_messages.h"
#include "protocol/session_messages.h"
#include "server/table_game.h"

namespace fuzz::table_server {

// The login name the tests' scene seats the client under.
inline constexpr const char* kOwnName = "me";
inline constexpr std::uint8_t kTurnSeconds = 15;
// The seed of the table the started clients took frames of.
inline constexpr std::uint32_t kTableSeed = 1;
// Ticks after each frame: enough for the receive step, which runs every other tick, to take it.
inline constexpr std::uint8_t kTicksPerFrame = 2;
// The frames of the first hand a client started late in the hand has yet to take.
inline constexpr std::size_t kLateFrames = 16;
// More steps than any hand takes.
inline constexpr int kMaxSteps = 5000;

// The frames the client gets among the table's deliveries.
inline server::Frames ForClient(const server::TableGame& game, const server::Deliveries& out) {
  server::Frames frames;
  for (const server::Delivery& d : out) {
    if (d.seat == game.clientSeat() || d.seat == server::kSender) frames.push_back(d.frame);
  }
  return frames;
}

inline void Append(server::Frames& frames, const server::Frames& more) {
  frames.insert(frames.end(), more.begin(), more.end());
}

// What the table sends the client for its login: the answer, the five arrivals, its goods and,
// where the table holds tournaments, their announcement.
inline server::Frames Login(server::TableGame& game) {
  protocol::CommandFrame login;
  protocol::MakeLoginFrame(login, kOwnName, "password");
  return ForClient(game, game.Receive(server::kNoSeat, login).out);
}

// The frames of the client's request.
inline server::Frames Answer(server::TableGame& game, const protocol::CommandFrame& request) {
  return ForClient(game, game.Receive(game.clientSeat(), request).out);
}

// One hand from the client's ready answer to the frames after its settlement; the table acts for
// the client as for a robot.
inline server::Frames PlayHand(server::TableGame& game) {
  server::Frames out = Answer(game, protocol::MakeReadyFrame(static_cast<std::uint8_t>(1 << game.clientSeat())));
  // Somebody is to act until the hand is settled.
  for (int step = 0; step < kMaxSteps && (game.RobotToAct() || game.ClientWaitSeconds()); ++step) {
    Append(out, ForClient(game, game.RobotToAct() ? game.ActForRobot() : game.ActForClient()));
  }
  return out;
}

// Where an input starts (bits 2 and 3 of its settings): at a fresh client as the start leaves it,
// seated after its login at the table of kTableSeed, or late in the first hand there.
enum class Start { Fresh, Seated, LateInHand };

// The frames the client took at the table for the start, each followed by kTicksPerFrame ticks.
inline server::Frames StartFrames(Start start) {
  if (start == Start::Fresh) return {};
  server::TableGame game(kTableSeed, kTurnSeconds);
  server::Frames frames = Login(game);
  if (start == Start::LateInHand) {
    const server::Frames hand = PlayHand(game);
    frames.insert(frames.end(), hand.begin(), hand.end() - static_cast<std::ptrdiff_t>(kLateFrames));
  }
  return frames;
}

}  // namespace fuzz::table_server
