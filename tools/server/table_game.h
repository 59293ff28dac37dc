#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "protocol/command_frame.h"
#include "protocol/turn_messages.h"
#include "server/pack.h"
#include "server/play_rules.h"

namespace server {

using Frames = std::vector<protocol::CommandFrame>;

struct SeatState {
  bool robot = true;
  std::string uid;
  std::string nameGbk;
  std::int64_t gold = 0;
  Hand hand;
};

// What happens at the table besides the play: the events between hands are counted in hands settled,
// 0 never.
struct TableEvents {
  int closeAfterHands = 0;   // the table closes after this many hands
  int robotLeavesEvery = 0;  // after every this many hands one robot leaves and a new one sits down
  bool dealAtLogin = false;  // a hand is dealt at the login, without waiting for the client's ready
};

// The rules of one table as a state machine: the client's frames in, the frames to send out. The
// client holds one seat, robots the four others. Nothing here waits: the network shell calls
// ActForRobot after the robots' think time and ActForClient when the client lets a wait run out.
class TableGame {
 public:
  // Closed: the table closed and waits for the client's leave; Left: the client left.
  enum class Phase { Login, WaitingReady, ShowHand, CallCard, Turns, Closed, Left };

  TableGame(std::uint32_t seed, std::uint8_t turnSeconds, TableEvents events = {});

  Frames Receive(const protocol::CommandFrame& frame);
  // Why each client frame since the last call was against the rules or unexpected, oldest first.
  // Such a frame changes nothing, except a refused play, which opens the same turn again.
  std::vector<std::string> TakeFaults();
  bool RobotToAct() const;
  Frames ActForRobot();
  Frames ActForClient();
  // How long the client may take over what it is asked now; nothing while no answer is awaited.
  std::optional<int> ClientWaitSeconds() const;
  // Whether a turn of the client's seat is open.
  bool ClientToPlay() const;

  Phase phase() const { return phase_; }
  int clientSeat() const { return clientSeat_; }
  int landlord() const { return landlord_; }
  const std::array<SeatState, kSeats>& seats() const { return seats_; }
  int handsPlayed() const { return handsPlayed_; }

 private:
  Frames Login(const protocol::CommandFrame& frame);
  Frames Reconnect(const protocol::CommandFrame& frame);
  Frames StartHand();
  Frames ShowHandAnswered(int seat, bool shown);
  protocol::CommandFrame ShowHandRelay(int seat, bool shown) const;
  Frames CardCalled(int seat, cards::CardValue card);
  Frames ClientPlayed(const protocol::CommandFrame& frame);
  Frames SeatActed(int seat, const std::optional<Play>& play);
  std::optional<Play> RobotChoice(int seat) const;
  Frames Prompt(int actedSeat, const Play& shown, int nextSeat, std::uint8_t trickState);
  Frames Settle(int winner);
  Frames BetweenHands();
  Frames RobotChange();
  Frames Stamped(Frames frames) const;
  std::uint8_t NextOptcheck();
  Frames Fault(std::string why);

  std::mt19937 random_;
  std::uint8_t turnSeconds_;
  TableEvents events_;
  int handsPlayed_ = 0;
  int nextRobotNumber_ = kSeats + 1;
  Phase phase_ = Phase::Login;
  protocol::SessionToken token_{};
  std::uint32_t sessionNumber_ = 0;
  int clientSeat_ = 0;
  std::array<SeatState, kSeats> seats_;

  int landlord_ = 0;
  Hand extra_;
  cards::CardValue calledCard_ = 0;
  bool calledCardRevealed_ = false;
  int toAct_ = 0;
  int lastPlayer_ = 0;
  Play table_;
  std::uint8_t optcheck_ = 0;
  protocol::Turn lastPrompt_;
  std::vector<std::string> faults_;
};

}  // namespace server
