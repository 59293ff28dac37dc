#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "protocol/command_codes.h"
#include "protocol/command_frame.h"
#include "protocol/turn_messages.h"
#include "server/pack.h"
#include "server/play_rules.h"
#include "server/prize_desk.h"
#include "server/tournament.h"

namespace server {

inline constexpr std::int64_t kStartingGold = 100000;

// A client that holds no seat: before its login, or after its leave.
inline constexpr int kNoSeat = -1;
// The connection the frame came from, seated or not: the answer to a refused login.
inline constexpr int kSender = -2;

using Frames = std::vector<protocol::CommandFrame>;

// A frame for the client at one seat (or kSender).
struct Delivery {
  int seat = kSender;
  protocol::CommandFrame frame;
  bool operator==(const Delivery&) const = default;
};
using Deliveries = std::vector<Delivery>;

struct SeatState {
  bool robot = true;  // a robot plays the seat, a newcomer's too until it joins
  std::string uid;
  std::string nameGbk;
  std::int64_t gold = 0;
  std::int32_t cigarettes = kStartingCigarettes;
  std::int32_t stake = 0;      // cigarettes staked on each hand, as the client last ordered
  Hand hand;
  bool ready = false;          // a human's ready in the pause between hands
  bool showHandOpen = false;   // a human not yet answering the show-hand question
  std::string newcomerGbk;     // a login name that takes this robot's seat from the next hand
};

// What happens at the table besides the play: the events between hands are counted in hands settled,
// 0 never.
struct TableEvents {
  int closeAfterHands = 0;   // the table closes after this many hands
  int robotLeavesEvery = 0;  // after every this many hands one robot leaves and a new one sits down
  bool dealAtLogin = false;  // a login counts as the client's ready
  int drawPercent = 0;        // the chance of each staked cigarette's prize draw for the hand's winner
  bool propsAllowed = false;  // command 20 lets the props plug-in run (byte 255 = 0)
  bool propScores = false;    // a 46 (the prop results of the hand) goes before the fifth settlement part
  bool robotsPass = false;    // robots pass whenever they follow: a client that leads goes out first
  std::string welcomeGbk;     // the login answer's welcome text: the address of the welcome page
  TournamentOptions tournament{};
};

// The rules of one table as a state machine: the clients' frames in, the frames to send out, each to
// a seat. The first login opens the table at a random seat, robots hold the four others; a login
// under a new name takes a robot's seat at once between hands, else from the next hand. Nothing here
// waits: the network shell calls ActForRobot after the robots' think time and ActForClient when the
// clients let a wait run out.
class TableGame {
 public:
  // Closed: the table closed and waits for the clients' leaves; Left: every client left.
  enum class Phase { Login, WaitingReady, ShowHand, CallCard, Turns, Closed, Left };

  // The sender's seat after its frame (a login seats it, a leave unseats it), and the frames out.
  struct Answer {
    int seat = kNoSeat;
    Deliveries out;
  };

  TableGame(std::uint32_t seed, std::uint8_t turnSeconds, TableEvents events = {});

  // A frame from the client at seat (kNoSeat before its login).
  Answer Receive(int seat, const protocol::CommandFrame& frame);
  // The connection of the client at seat ended without a leave: a newcomer gives up its seat, a
  // seated client keeps it for its reconnect.
  void Dropped(int seat);
  // Why each client frame since the last call was against the rules or unexpected, oldest first.
  // Such a frame changes nothing, except a refused play, which opens the same turn again.
  std::vector<std::string> TakeFaults();
  // What the frames since the last call did beyond the rules of play, one line each.
  std::vector<std::string> TakeNotes();
  bool RobotToAct() const;
  Deliveries ActForRobot();
  // Acts for every client the table waits for: the answer or turn it is asked for, or its ready
  // between hands.
  Deliveries ActForClient();
  // How long the clients may take over what they are asked now; nothing while no answer is awaited.
  std::optional<int> ClientWaitSeconds() const;
  // Whether the table waits for a client's ready between hands (no countdown of the table's own).
  bool AwaitsReady() const;
  // Whether a turn of a client's seat is open.
  bool ClientToPlay() const;
  // A client holds the seat, or takes it from the next hand.
  bool Seated(int seat) const;
  // The seats of the clients at the table, in table order.
  std::vector<int> HumanSeats() const;
  // Frames every client at the table gets, in their order.
  Deliveries ToHumans(const Frames& frames) const;
  // Tournaments are announced once their configuration file is served.
  void PublishTournament(TournamentFile file) { tournament_.Publish(std::move(file)); }
  // Moves the tournaments' clock (server seconds, local time): the starts and ends for the clients.
  Deliveries TournamentClock(std::uint32_t now);
  // A cue of a test to the tournaments, then the clock moved to now.
  Deliveries TournamentCue(Tournament::Cue cue, std::uint32_t now);
  // The configuration file was fetched: every client gets the announcement again, with the lists.
  Deliveries TournamentFetched();
  // The clock of the prize records, in seconds since 1970 UTC.
  void SetClock(std::function<std::uint32_t()> utcSeconds) { clock_ = std::move(utcSeconds); }
  std::int64_t prizePool() const { return prizes_.pool(); }
  // Changes whenever the table waits for something else: a phase, a turn, a hand, a seat's player.
  struct Moment {
    Phase phase;
    std::uint8_t optcheck;
    std::uint32_t sessionNumber;
    std::uint8_t robotSeats;
    bool operator==(const Moment&) const = default;
  };
  Moment moment() const;

  Phase phase() const { return phase_; }
  // The seat of the login that opened the table.
  int clientSeat() const { return clientSeat_; }
  int landlord() const { return landlord_; }
  const std::array<SeatState, kSeats>& seats() const { return seats_; }
  int handsPlayed() const { return handsPlayed_; }
  protocol::SessionToken token() const { return token_; }

 private:
  // One client command: the sender's seat may change (a login, a leave).
  using Handler = Deliveries (TableGame::*)(int& seat, const protocol::CommandFrame& frame);
  struct Command {
    Handler handle;
    bool beforeLogin = false;  // taken from a client without a seat
  };
  static const std::map<protocol::CommandCode, Command>& Commands();

  // Seating (table_seats.cpp).
  Deliveries Login(int& seat, const protocol::CommandFrame& frame);
  Deliveries OpenTable(int& seat, const std::string& nameGbk);
  Deliveries Newcomer(int& seat, const std::string& nameGbk);
  Deliveries Join(int seat);
  Deliveries JoinNewcomers();
  Deliveries Reconnect(int& seat, const protocol::CommandFrame& frame);
  Deliveries ReadyOrLeave(int& seat, const protocol::CommandFrame& frame);
  Deliveries Ready(int seat);
  Deliveries Leave(int& seat);
  bool HumansReady() const;
  Deliveries StartWhenAllReady();
  Deliveries ArrivalsFor(int seat) const;
  void ArrivalToHumans(Deliveries& out, int seat, int except) const;
  Deliveries RobotChange();
  std::string NextRobotName(std::string& uid);

  // Other client commands (client_commands.cpp).
  Deliveries Nothing(int& seat, const protocol::CommandFrame& frame);
  Deliveries RelayChat(int& seat, const protocol::CommandFrame& frame);

  // Goods and prizes (goods_commands.cpp).
  Deliveries GoodsListFor(int seat) const;
  Deliveries GoodsOrder(int& seat, const protocol::CommandFrame& frame);
  Deliveries PrizeRankingRequest(int& seat, const protocol::CommandFrame& frame);
  Deliveries PrizeChipInfo(int& seat, const protocol::CommandFrame& frame);
  // The gold of the seat changes outside a settlement: the seat and the other clients are told.
  Deliveries GoldChanged(int seat, std::int64_t amount);
  // The stakes of the hand go into the pool, and the winner's stake buys draws from it.
  Deliveries SettleStakes(int winner);

  // Tournament requests (tournament_commands.cpp).
  Deliveries MatchSignUp(int& seat, const protocol::CommandFrame& frame);
  Deliveries MatchRanking(int& seat, const protocol::CommandFrame& frame);
  Deliveries ServerTime(int& seat, const protocol::CommandFrame& frame);
  Deliveries TournamentGreeting(int seat);
  // The players at the table as the tournaments rank them.
  std::vector<Entrant> Entrants() const;
  // The tournament's frames to the clients they are for.
  Deliveries ToPlayers(const std::vector<TournamentFrame>& frames) const;

  // Play (table_game.cpp).
  Deliveries ShowHandAnswer(int& seat, const protocol::CommandFrame& frame);
  Deliveries CalledCard(int& seat, const protocol::CommandFrame& frame);
  Deliveries PlayOrPass(int& seat, const protocol::CommandFrame& frame);
  Deliveries StartHand();
  Deliveries ShowHandAnswered(int seat, bool shown);
  protocol::CommandFrame ShowHandRelay(int seat, bool shown) const;
  Deliveries CardCalled(int seat, cards::CardValue card);
  Deliveries ClientPlayed(int seat, const protocol::CommandFrame& frame);
  Deliveries SeatActed(int seat, const std::optional<Play>& play);
  std::optional<Play> RobotChoice(int seat) const;
  Deliveries Prompt(int actedSeat, const Play& shown, int nextSeat, std::uint8_t trickState);
  Deliveries Settle(int winner);
  Deliveries BetweenHands();
  Deliveries Stamped(Deliveries out) const;
  std::uint8_t NextOptcheck();
  Deliveries Fault(std::string why);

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
  std::vector<std::string> notes_;
  Tournament tournament_;
  PrizeDesk prizes_;
  std::function<std::uint32_t()> clock_ = [] { return std::uint32_t{0}; };
};

// Appends the frames of more to out.
void Append(Deliveries& out, Deliveries more);

}  // namespace server
