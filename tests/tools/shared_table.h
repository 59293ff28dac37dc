#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "protocol/command_frame.h"
#include "protocol/login_messages.h"
#include "server/table_game.h"

namespace server {

// Several clients at one table: each client's frames by seat, a refused login's under kNoSeat.
class SharedTable {
 public:
  explicit SharedTable(TableEvents events = {}) : game(8, 15, events) {}

  // Logs a client in; the seat it got, kNoSeat when refused.
  int LogIn(const std::string& name) {
    protocol::CommandFrame login;
    EXPECT_TRUE(protocol::MakeLoginFrame(login, name, "pw"));
    return Send(kNoSeat, login);
  }

  // The sender's seat after the frame.
  int Send(int seat, const protocol::CommandFrame& frame) {
    const TableGame::Answer answer = game.Receive(seat, frame);
    Take(answer.out, seat);
    return answer.seat;
  }

  void Take(const Deliveries& out, int sender = kNoSeat) {
    for (const Delivery& delivery : out) {
      received[delivery.seat == kSender ? sender : delivery.seat].push_back(delivery.frame);
    }
  }

  // Robots act, and the table acts for the clients, until the hand is settled.
  void RunHand() {
    for (int step = 0; game.phase() != TableGame::Phase::WaitingReady; ++step) {
      ASSERT_LT(step, 5000) << "the hand does not end";
      Take(game.RobotToAct() ? game.ActForRobot() : game.ActForClient());
    }
  }

  std::vector<protocol::CommandCode> Codes(int seat) const {
    std::vector<protocol::CommandCode> codes;
    const auto frames = received.find(seat);
    if (frames == received.end()) return codes;
    for (const protocol::CommandFrame& frame : frames->second) codes.push_back(frame.commandCode());
    return codes;
  }

  std::vector<protocol::CommandFrame> Take(int seat) { return std::exchange(received[seat], {}); }

  TableGame game;
  std::map<int, std::vector<protocol::CommandFrame>> received;
};

}  // namespace server
