// Who sits at the table: logins, newcomers, reconnects, readies and leaves, and the robots'
// comings and goings.
#include <algorithm>
#include <utility>

#include "protocol/departure_messages.h"
#include "protocol/login_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/text_fields.h"
#include "protocol/table_messages.h"
#include "server/seat_bits.h"
#include "server/table_game.h"

namespace server {
namespace {

// "机器人" in GBK, followed by the robot's number.
constexpr const char* kRobotNameGbk = "\xBB\xFA\xC6\xF7\xC8\xCB";
// The name tags in front of the seats' names: "电脑" for a robot, "玩家" for a client (GBK).
constexpr const char* kRobotTagGbk = "\xB5\xE7\xC4\xD4";
constexpr const char* kClientTagGbk = "\xCD\xE6\xBC\xD2";
constexpr std::uint8_t kTimeoutLimit = 3;

// Describes the seat at index as one client is to see it. Only ownSeatBit depends on the receiver,
// so every client needs its own frame for the same arrival.
protocol::PlayerArrival Arrival(const SeatState& seat, int index, int receiver, bool propsAllowed) {
  protocol::PlayerArrival arrival;
  arrival.ownSeatBit = SeatBit(receiver);
  arrival.arrivingSeatBit = SeatBit(index);
  // Robots send no ready, so they are shown as ready whatever their flag says.
  arrival.ready = seat.robot || seat.ready;
  arrival.record.username = seat.nameGbk;
  arrival.record.nameTag = seat.robot ? kRobotTagGbk : kClientTagGbk;
  arrival.record.uid = seat.uid;
  arrival.record.code = protocol::NumberedName("m", index + 1);
  arrival.record.sex = index % 2;
  arrival.record.level = 1;
  arrival.record.gold = seat.gold;
  arrival.record.seatValue = SeatBit(index);
  arrival.propsAllowed = propsAllowed;
  return arrival;
}

}  // namespace

// The seat is both input and result: it becomes the seat that now belongs to the name, and keeps
// its old value when the login is refused.
Deliveries TableGame::Login(int& seat, const protocol::CommandFrame& frame) {
  const std::string name = protocol::ReadLoginFrame(frame).nameGbk;
  const std::vector<int> humans = HumanSeats();
  if (name.empty()) {
    // An empty name closes the table only when no client sits at it; with clients seated, just the
    // sender is refused.
    if (humans.empty()) phase_ = Phase::Closed;
    return {{kSender, protocol::MakeLoginAnswerFrame({})}};
  }
  const bool tableOpen = phase_ != Phase::Login && phase_ != Phase::Closed && phase_ != Phase::Left;
  // A lone client that logs in again under its own name gets a fresh table, with gold, token and
  // hand count reset, and not its old seat. Keeping the running hand is what Reconnect is for.
  const bool onlyClient = humans.size() == 1 && seats_[humans.front()].uid == name;
  if (!tableOpen || humans.empty() || onlyClient) return Stamped(OpenTable(seat, name));

  // A robot's seat matches only by the name waiting for it, not by the robot's uid, so a client
  // calling itself "robot2" does not take over that robot here.
  const auto holder = std::find_if(seats_.begin(), seats_.end(), [&](const SeatState& s) {
    return s.robot ? s.newcomerGbk == name : s.uid == name;
  });
  if (holder == seats_.end()) return Stamped(Newcomer(seat, name));
  // The name's new connection replaces its old one; a newcomer still waits for its seat.
  seat = static_cast<int>(holder - seats_.begin());
  // Nothing goes out yet: the login answer comes from Join, once the newcomer really sits down.
  if (holder->robot) return {};
  return Stamped(ArrivalsFor(seat));
}

// Overwrites every seat, which also drops former clients and waiting newcomers. The arrivals are
// built after the loop because they read all the seats.
Deliveries TableGame::OpenTable(int& seat, const std::string& nameGbk) {
  // The first byte is 1 to 255 and so never zero; the second may be any byte. Reconnect compares
  // both. The order of the draws matters for repeating a table from its seed.
  token_ = {static_cast<std::uint8_t>(1 + random_() % 255), static_cast<std::uint8_t>(random_())};
  sessionNumber_ = 0;
  handsPlayed_ = 0;
  // The opening robots are numbered by seat, up to kSeats, so replacements count on from there and
  // no uid repeats: with five seats the first is "robot6".
  nextRobotNumber_ = kSeats + 1;
  clientSeat_ = static_cast<int>(random_() % kSeats);
  for (int i = 0; i < kSeats; ++i) {
    SeatState& s = seats_[i];
    s = SeatState{};
    s.robot = i != clientSeat_;
    s.gold = kStartingGold;
    s.uid = s.robot ? "robot" + std::to_string(i + 1) : nameGbk;
    s.nameGbk = s.robot ? kRobotNameGbk + std::to_string(i + 1) : nameGbk;
  }
  seat = clientSeat_;
  Deliveries out = ArrivalsFor(seat);
  phase_ = Phase::WaitingReady;
  if (events_.dealAtLogin) Append(out, StartHand());
  return out;
}

// Reserves a robot's seat for the name. Between hands the newcomer joins at once; during a hand
// the robot plays on and JoinNewcomers makes the change later.
Deliveries TableGame::Newcomer(int& seat, const std::string& nameGbk) {
  // The first robot after the table's opener that no other newcomer has taken.
  for (int k = 1; k < kSeats; ++k) {
    // With the opener at seat 3 the search runs 4, 0, 1, 2. The opener's own seat is not offered,
    // even after a robot has taken it over.
    const int free = (clientSeat_ + k) % kSeats;
    if (!seats_[free].robot || !seats_[free].newcomerGbk.empty()) continue;
    seats_[free].newcomerGbk = nameGbk;
    seat = free;
    if (phase_ != Phase::WaitingReady) return {};
    Deliveries out = Join(free);
    Append(out, StartWhenAllReady());
    return out;
  }
  return {{kSender, protocol::MakeLoginAnswerFrame({})}};
}

// Turns a reserved robot seat into a client's seat with a fresh purse and no cards. It needs
// newcomerGbk to be filled.
Deliveries TableGame::Join(int seat) {
  SeatState& s = seats_[seat];
  // Keeps the robot's uid for the departure frames below. The uid must be copied first, since the
  // next line empties newcomerGbk.
  const std::string robot = std::exchange(s.uid, s.newcomerGbk);
  s.nameGbk = std::exchange(s.newcomerGbk, {});
  s.robot = false;
  s.gold = kStartingGold;
  s.cigarettes = kStartingCigarettes;
  s.stake = 0;
  s.hand.clear();
  // When hands are dealt at login the newcomer counts as ready, so the start does not wait for it.
  s.ready = events_.dealAtLogin;
  Deliveries out = ArrivalsFor(seat);
  for (int other : HumanSeats()) {
    if (other != seat) out.push_back({other, protocol::MakePlayerDepartureFrame({.loginName = robot})});
  }
  ArrivalToHumans(out, seat, seat);
  if (s.ready) Append(out, ToHumans({protocol::MakeReadyMarkFrame({.ready = true, .loginName = s.uid})}));
  return out;
}

// Joins go by seat index. With newcomers at 1 and 3, the client at 1 is first shown the robot at
// 3, then told of its departure and the new arrival.
Deliveries TableGame::JoinNewcomers() {
  Deliveries out;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seats_[seat].robot && !seats_[seat].newcomerGbk.empty()) Append(out, Join(seat));
  }
  return out;
}

Deliveries TableGame::ArrivalsFor(int seat) const {
  Deliveries out{{seat, protocol::MakeLoginAnswerFrame(
                            {.accepted = true,
                             .timeoutLimit = kTimeoutLimit,
                             .turnSeconds = turnSeconds_,
                             .welcomeGbk = events_.welcomeGbk})}};
  // The client's own arrival comes first: it tells the client its seat.
  for (int k = 0; k < kSeats; ++k) {
    // For seat 3 the order is 3, 4, 0, 1, 2.
    const int other = (seat + k) % kSeats;
    out.push_back({seat, protocol::MakePlayerArrivalFrame(Arrival(seats_[other], other, seat, events_.propsAllowed))});
  }
  Append(out, GoodsListFor(seat));
  return out;
}

// Passing kNoSeat as except leaves nobody out.
void TableGame::ArrivalToHumans(Deliveries& out, int seat, int except) const {
  for (int receiver : HumanSeats()) {
    if (receiver == except) continue;
    out.push_back({receiver, protocol::MakePlayerArrivalFrame(Arrival(seats_[seat], seat, receiver, events_.propsAllowed))});
  }
}

// Resuming takes an open table, a seated client's name, the current token and the current session
// number. If one is wrong, the sender gets a refusal and its seat stays as it was.
Deliveries TableGame::Reconnect(int& seat, const protocol::CommandFrame& frame) {
  const protocol::LoginRequest request = protocol::ReadLoginFrame(frame);
  const auto holder = std::find_if(seats_.begin(), seats_.end(), [&](const SeatState& s) {
    return !s.robot && s.uid == request.nameGbk;
  });
  const bool resumes = phase_ != Phase::Login && phase_ != Phase::Closed && phase_ != Phase::Left &&
                       holder != seats_.end() && request.token == token_ &&
                       request.sessionNumber == sessionNumber_;
  if (!resumes) return Stamped({{kSender, protocol::MakeReconnectAnswerFrame({false})}});
  seat = static_cast<int>(holder - seats_.begin());
  Deliveries out{{seat, protocol::MakeReconnectAnswerFrame({true})}};
  if (phase_ == Phase::Turns) out.push_back({seat, protocol::MakeTurnFrame(lastPrompt_)});
  return Stamped(std::move(out));
}

// A leave is taken in every phase, so it is tested before the phase check that a ready must pass.
Deliveries TableGame::ReadyOrLeave(int& seat, const protocol::CommandFrame& frame) {
  if (protocol::IsLeaveFrame(frame)) return Stamped(Leave(seat));
  if (!protocol::IsReadyFrame(frame)) return Fault("a command 16 that is neither ready nor leave");
  if (phase_ != Phase::WaitingReady) return Fault("a ready outside the pause between hands");
  return Stamped(Ready(seat));
}

Deliveries TableGame::Ready(int seat) {
  seats_[seat].ready = true;
  Deliveries out = ToHumans({protocol::MakeReadyMarkFrame({.ready = true, .loginName = seats_[seat].uid})});
  Append(out, StartWhenAllReady());
  return out;
}

bool TableGame::AwaitsReady() const {
  return phase_ == Phase::WaitingReady && !HumansReady();
}

// Clears the caller's seat, which is how TableServer knows to end the connection.
Deliveries TableGame::Leave(int& seat) {
  const int leaving = std::exchange(seat, kNoSeat);
  notes_.push_back("client left");
  SeatState& s = seats_[leaving];
  s.robot = true;
  s.ready = false;
  const bool owedShowHand = std::exchange(s.showHandOpen, false);
  // After the last client there is nobody to play for: the table stops here, and the next login
  // opens a new one.
  if (HumanSeats().empty()) {
    phase_ = Phase::Left;
    return {};
  }
  // A robot sits down in the seat and plays on with its cards.
  Deliveries out = ToHumans({protocol::MakePlayerDepartureFrame({.loginName = s.uid})});
  // The departure above had to carry the client's uid, because this call overwrites it.
  s.nameGbk = NextRobotName(s.uid);
  ArrivalToHumans(out, leaving, kNoSeat);
  // The hand may be waiting for this very client, so its open show-hand question is answered with
  // no, and below a landlord's card is called for it.
  if (phase_ == Phase::ShowHand && owedShowHand) Append(out, ShowHandAnswered(leaving, false));
  if (phase_ == Phase::CallCard && landlord_ == leaving)
    Append(out, CardCalled(leaving, DefaultCalledCard(s.hand)));
  // The leaver may have been the last one not ready; the others then start without it.
  Append(out, StartWhenAllReady());
  return out;
}

// Frees a waiting newcomer's reservation. A seated client keeps its seat when its connection ends,
// so that it can reconnect.
void TableGame::Dropped(int seat) {
  if (seat >= 0 && seat < kSeats && seats_[seat].robot) seats_[seat].newcomerGbk.clear();
}

// True for a table without clients as well, which is why StartWhenAllReady tests for that
// separately.
bool TableGame::HumansReady() const {
  const std::vector<int> humans = HumanSeats();
  return std::all_of(humans.begin(), humans.end(), [this](int seat) { return seats_[seat].ready; });
}

Deliveries TableGame::StartWhenAllReady() {
  if (phase_ != Phase::WaitingReady || HumanSeats().empty() || !HumansReady()) return {};
  return StartHand();
}

// Swaps one random robot for a new one with starting gold and an empty hand, and does nothing when
// no robot is free to go.
Deliveries TableGame::RobotChange() {
  // The robot that leaves: one of the robot seats no newcomer waits for, after the opener's seat.
  std::vector<int> robots;
  for (int k = 1; k < kSeats; ++k) {
    const int seat = (clientSeat_ + k) % kSeats;
    if (seats_[seat].robot && seats_[seat].newcomerGbk.empty()) robots.push_back(seat);
  }
  if (robots.empty()) return {};
  const int seat = robots[random_() % robots.size()];
  SeatState& robot = seats_[seat];
  Deliveries out = ToHumans({protocol::MakePlayerDepartureFrame({.loginName = robot.uid})});
  robot.nameGbk = NextRobotName(robot.uid);
  robot.gold = kStartingGold;
  robot.hand.clear();
  ArrivalToHumans(out, seat, kNoSeat);
  return out;
}

// Uses up one number for both names and writes the uid in place, so read the old uid before
// calling.
std::string TableGame::NextRobotName(std::string& uid) {
  const std::string number = std::to_string(nextRobotNumber_++);
  uid = "robot" + number;
  return kRobotNameGbk + number;
}

// A seat reserved for a newcomer counts too; otherwise TableServer would drop the waiting
// connection.
bool TableGame::Seated(int seat) const {
  return seat >= 0 && seat < kSeats && (!seats_[seat].robot || !seats_[seat].newcomerGbk.empty());
}

std::vector<int> TableGame::HumanSeats() const {
  std::vector<int> humans;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!seats_[seat].robot) humans.push_back(seat);
  }
  return humans;
}

}  // namespace server
