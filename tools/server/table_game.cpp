#include "server/table_game.h"

#include <algorithm>
#include <utility>

#include "protocol/departure_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/login_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/table_messages.h"

namespace server {
namespace {

// "机器人" in GBK, followed by the seat number.
constexpr const char* kRobotNameGbk = "\xBB\xFA\xC6\xF7\xC8\xCB";
// "牌桌已关闭" in GBK: the notice of the closed table.
constexpr const char* kTableClosedGbk = "\xC5\xC6\xD7\xC0\xD2\xD1\xB9\xD8\xB1\xD5";
constexpr std::int64_t kStartingGold = 100000;
constexpr std::uint32_t kRoomBase = 100;
constexpr std::uint8_t kTimeoutLimit = 3;
constexpr int kShowHandSeconds = 8;
constexpr int kCallCardSeconds = 10;
// One robot in this many shows its hand.
constexpr unsigned kRobotShowsOneIn = 4;

std::uint8_t SeatBit(int seat) {
  return static_cast<std::uint8_t>(1 << seat);
}

std::vector<std::uint32_t> ToWire(const Hand& hand) {
  return {hand.begin(), hand.end()};
}

protocol::PlayerArrival Arrival(const SeatState& seat, int index, int clientSeat) {
  protocol::PlayerArrival arrival;
  arrival.ownSeatBit = SeatBit(clientSeat);
  arrival.arrivingSeatBit = SeatBit(index);
  arrival.ready = seat.robot;
  arrival.record.username = seat.nameGbk;
  arrival.record.uid = seat.uid;
  arrival.record.code = "m" + std::to_string(index + 1);
  arrival.record.sex = index % 2;
  arrival.record.level = 1;
  arrival.record.gold = seat.gold;
  arrival.record.seatValue = SeatBit(index);
  return arrival;
}

}  // namespace

TableGame::TableGame(std::uint32_t seed, std::uint8_t turnSeconds, TableEvents events)
    : random_(seed), turnSeconds_(turnSeconds), events_(events) {}

Frames TableGame::Receive(const protocol::CommandFrame& frame) {
  using protocol::CommandCode;
  switch (frame.commandCode()) {
    case CommandCode::Login:
      return Stamped(Login(frame));
    case CommandCode::ReconnectLogin:
      return Reconnect(frame);
    case CommandCode::KeepAlive:
      return {};
    case CommandCode::ReadyOrLeave:
      if (protocol::IsLeaveFrame(frame)) {
        phase_ = Phase::Left;
        return {};
      }
      if (!protocol::IsReadyFrame(frame)) return Fault("a command 16 that is neither ready nor leave");
      if (phase_ != Phase::WaitingReady) return Fault("a ready outside the pause between hands");
      {
        Frames out{protocol::MakeReadyMarkFrame({.ready = true, .loginName = seats_[clientSeat_].uid})};
        Frames hand = StartHand();
        out.insert(out.end(), hand.begin(), hand.end());
        return Stamped(std::move(out));
      }
    case CommandCode::ShowHand:
      if (phase_ != Phase::ShowHand) return Fault("a show-hand answer while no question is open");
      return Stamped(ShowHandAnswered(clientSeat_, protocol::ReadShowHandAnswer(frame).shown));
    case CommandCode::CallCard: {
      if (phase_ != Phase::CallCard || landlord_ != clientSeat_)
        return Fault("a called card while the seat is not asked to call");
      const auto card = static_cast<cards::CardValue>(protocol::ReadCalledCardAnswer(frame).calledCard);
      const Hand& hand = seats_[clientSeat_].hand;
      if (card != 0 && !MayCallCard(hand, card)) {
        Fault("a called card the seat may not call");
        return Stamped(CardCalled(clientSeat_, DefaultCalledCard(hand)));
      }
      return Stamped(CardCalled(clientSeat_, card));
    }
    case CommandCode::PlayOrPass:
      if (!ClientToPlay()) return Fault("a play or pass out of turn");
      return Stamped(ClientPlayed(frame));
    default:
      return Fault("a command the table does not take");
  }
}

std::vector<std::string> TableGame::TakeFaults() {
  return std::exchange(faults_, {});
}

bool TableGame::RobotToAct() const {
  return phase_ == Phase::Turns && seats_[toAct_].robot;
}

bool TableGame::ClientToPlay() const {
  return phase_ == Phase::Turns && toAct_ == clientSeat_;
}

Frames TableGame::ActForRobot() {
  if (!RobotToAct()) return {};
  return Stamped(SeatActed(toAct_, RobotChoice(toAct_)));
}

Frames TableGame::ActForClient() {
  const Hand& hand = seats_[clientSeat_].hand;
  switch (phase_) {
    case Phase::ShowHand:
      return Stamped(ShowHandAnswered(clientSeat_, false));
    case Phase::CallCard:
      return Stamped(CardCalled(clientSeat_, DefaultCalledCard(hand)));
    case Phase::Turns:
      if (!ClientToPlay()) return {};
      return Stamped(SeatActed(clientSeat_, RobotChoice(clientSeat_)));
    default:
      return {};
  }
}

std::optional<int> TableGame::ClientWaitSeconds() const {
  switch (phase_) {
    case Phase::ShowHand:
      return kShowHandSeconds;
    case Phase::CallCard:
      return kCallCardSeconds;
    case Phase::Turns:
      if (ClientToPlay()) return turnSeconds_;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

Frames TableGame::Login(const protocol::CommandFrame& frame) {
  const protocol::LoginRequest request = protocol::ReadLoginFrame(frame);
  if (request.nameGbk.empty()) {
    phase_ = Phase::Closed;
    return {protocol::MakeLoginAnswerFrame({})};
  }
  token_ = {static_cast<std::uint8_t>(1 + random_() % 255), static_cast<std::uint8_t>(random_())};
  sessionNumber_ = 0;
  handsPlayed_ = 0;
  nextRobotNumber_ = kSeats + 1;
  clientSeat_ = static_cast<int>(random_() % kSeats);
  for (int i = 0; i < kSeats; ++i) {
    SeatState& seat = seats_[i];
    seat.robot = i != clientSeat_;
    seat.uid = seat.robot ? "robot" + std::to_string(i + 1) : request.nameGbk;
    seat.nameGbk = seat.robot ? kRobotNameGbk + std::to_string(i + 1) : request.nameGbk;
    seat.gold = kStartingGold;
    seat.hand.clear();
  }
  Frames out{protocol::MakeLoginAnswerFrame(
      {.accepted = true, .timeoutLimit = kTimeoutLimit, .turnSeconds = turnSeconds_})};
  // The client's own arrival comes first: it tells the client its seat.
  for (int k = 0; k < kSeats; ++k) {
    const int seat = (clientSeat_ + k) % kSeats;
    out.push_back(protocol::MakePlayerArrivalFrame(Arrival(seats_[seat], seat, clientSeat_)));
  }
  phase_ = Phase::WaitingReady;
  if (events_.dealAtLogin) {
    Frames hand = StartHand();
    out.insert(out.end(), hand.begin(), hand.end());
  }
  return out;
}

Frames TableGame::Reconnect(const protocol::CommandFrame& frame) {
  const protocol::LoginRequest request = protocol::ReadLoginFrame(frame);
  const bool resumes = phase_ != Phase::Login && phase_ != Phase::Closed && phase_ != Phase::Left &&
                       request.token == token_ && request.sessionNumber == sessionNumber_;
  Frames out{protocol::MakeReconnectAnswerFrame({resumes})};
  if (resumes && phase_ == Phase::Turns) out.push_back(protocol::MakeTurnFrame(lastPrompt_));
  return Stamped(std::move(out));
}

Frames TableGame::StartHand() {
  landlord_ = static_cast<int>(random_() % kSeats);
  Deal deal = DealPack(random_);
  for (int i = 0; i < kSeats; ++i) seats_[i].hand = std::move(deal.hands[i]);
  extra_ = std::move(deal.extra);
  sessionNumber_ = random_() | 1;
  calledCard_ = 0;
  calledCardRevealed_ = false;
  table_ = {};

  Frames out{protocol::MakeHandStartFrame({.sessionNumber = sessionNumber_,
                                           .cardCount = protocol::kDealCardCount,
                                           .seatBit = SeatBit(clientSeat_),
                                           .landlordSeatBit = SeatBit(landlord_),
                                           .cards = ToWire(seats_[clientSeat_].hand)})};
  out.push_back(protocol::MakeShowHandFrame({.step = protocol::kShowHandQuestion}));
  for (int i = 0; i < kSeats; ++i) {
    if (!seats_[i].robot) continue;
    out.push_back(ShowHandRelay(i, random_() % kRobotShowsOneIn == 0));
  }
  phase_ = Phase::ShowHand;
  return out;
}

Frames TableGame::ShowHandAnswered(int seat, bool shown) {
  Frames out{ShowHandRelay(seat, shown)};
  // The landlord takes the seven extra cards; only the landlord's own client learns them.
  Hand& landlordHand = seats_[landlord_].hand;
  landlordHand.insert(landlordHand.end(), extra_.begin(), extra_.end());
  SortHand(landlordHand);
  out.push_back(protocol::MakeHandStartFrame(
      {.sessionNumber = sessionNumber_,
       .cardCount = protocol::kExtraCardCount,
       .seatBit = SeatBit(landlord_),
       .landlordSeatBit = SeatBit(landlord_),
       .cards = landlord_ == clientSeat_ ? ToWire(extra_) : std::vector<std::uint32_t>(kExtraCards, 0)}));
  out.push_back(
      protocol::MakeCallCardFrame({.form = protocol::CallCardForm::Request, .seatBit = SeatBit(landlord_)}));
  phase_ = Phase::CallCard;
  if (seats_[landlord_].robot) {
    Frames called = CardCalled(landlord_, DefaultCalledCard(landlordHand));
    out.insert(out.end(), called.begin(), called.end());
  }
  return out;
}

protocol::CommandFrame TableGame::ShowHandRelay(int seat, bool shown) const {
  return protocol::MakeShowHandFrame(
      {.step = protocol::kShowHandRelay,
       .seatBit = SeatBit(seat),
       .answer = shown ? protocol::kHandShown : protocol::kHandNotShown,
       .cards = shown ? ToWire(seats_[seat].hand) : std::vector<std::uint32_t>{}});
}

Frames TableGame::CardCalled(int seat, cards::CardValue card) {
  calledCard_ = card;
  Frames out{
      protocol::MakeCallCardFrame({.form = protocol::CallCardForm::CardCovered, .seatBit = SeatBit(seat)})};
  phase_ = Phase::Turns;
  lastPlayer_ = landlord_;
  Frames prompt = Prompt(landlord_, {}, landlord_, protocol::kTrickLead);
  out.insert(out.end(), prompt.begin(), prompt.end());
  return out;
}

Frames TableGame::ClientPlayed(const protocol::CommandFrame& frame) {
  const protocol::PlayOrPass answer = protocol::ReadPlayOrPass(frame);
  if (answer.optcheck != lastPrompt_.optcheck) return Fault("an answer to an earlier turn");
  const bool leads = table_.type == cards::PlayType::Invalid;
  if (answer.answer == protocol::kPassAnswer && !leads) return SeatActed(clientSeat_, std::nullopt);

  std::optional<Play> play;
  if (answer.answer == protocol::kPlayAnswer) {
    const Hand& hand = seats_[clientSeat_].hand;
    Hand selection;
    for (std::uint8_t id : answer.cardIds) {
      const auto card =
          std::find_if(hand.begin(), hand.end(), [&](cards::CardValue v) { return cards::CardId(v) == id; });
      const bool twice = std::any_of(selection.begin(), selection.end(),
                                     [&](cards::CardValue v) { return cards::CardId(v) == id; });
      if (card == hand.end() || twice) {
        selection.clear();
        break;
      }
      selection.push_back(*card);
    }
    SortHand(selection);
    if (!selection.empty()) play = ClassifyPlay(selection, table_);
  }
  if (play && cards::Code(play->type) == answer.playType) return SeatActed(clientSeat_, play);
  Fault(answer.answer == protocol::kPassAnswer ? "a pass when the seat must lead"
                                               : "a play the table refuses");

  // Refused: the same turn is opened again with a new check byte; the client's play to beat stays.
  return Prompt(clientSeat_, {}, clientSeat_, leads ? protocol::kTrickLead : protocol::kTrickFollow);
}

Frames TableGame::SeatActed(int seat, const std::optional<Play>& play) {
  Frames out;
  Frames reveal;
  if (play) {
    RemoveCards(seats_[seat].hand, play->cards);
    table_ = *play;
    lastPlayer_ = seat;
    const bool holdsCalled = std::any_of(play->cards.begin(), play->cards.end(),
                                         [&](cards::CardValue v) { return SameCard(v, calledCard_); });
    if (calledCard_ != 0 && !calledCardRevealed_ && holdsCalled) {
      calledCardRevealed_ = true;
      reveal.push_back(protocol::MakeCallCardFrame({.form = protocol::CallCardForm::CardRevealed,
                                                    .calledCard = static_cast<std::uint32_t>(calledCard_)}));
    }
    if (seats_[seat].hand.empty()) {
      // The last play is shown; no turn opens, and the hand is settled.
      out.push_back(protocol::MakeTurnFrame({.actedSeatBit = SeatBit(seat),
                                             .trickState = protocol::kTrickNoTurn,
                                             .playType = static_cast<std::uint8_t>(cards::Code(play->type)),
                                             .playedCards = ToWire(play->cards),
                                             .turnSeconds = turnSeconds_}));
      out.insert(out.end(), reveal.begin(), reveal.end());
      Frames settled = Settle(seat);
      out.insert(out.end(), settled.begin(), settled.end());
      return out;
    }
  }
  const int next = (seat + 1) % kSeats;
  if (next == lastPlayer_) {
    // Everybody else passed: the last player leads a new trick.
    table_ = {};
    out = Prompt(seat, play.value_or(Play{}), next, protocol::kTrickLead);
  } else {
    out = Prompt(seat, play.value_or(Play{}), next, protocol::kTrickFollow);
  }
  out.insert(out.end(), reveal.begin(), reveal.end());
  return out;
}

std::optional<Play> TableGame::RobotChoice(int seat) const {
  const Hand& hand = seats_[seat].hand;
  std::optional<Play> play = ChooseRobotPlay(hand, table_);
  // A leading seat must play: its last card is always a play.
  if (!play && table_.type == cards::PlayType::Invalid) play = ClassifyPlay({hand.back()}, table_);
  return play;
}

Frames TableGame::Prompt(int actedSeat, const Play& shown, int nextSeat, std::uint8_t trickState) {
  lastPrompt_ = {.actedSeatBit = SeatBit(actedSeat),
                 .optcheck = NextOptcheck(),
                 .turnSeatBit = SeatBit(nextSeat),
                 .trickState = trickState,
                 .playType = static_cast<std::uint8_t>(cards::Code(shown.type)),
                 .playedCards = ToWire(shown.cards),
                 .turnSeconds = turnSeconds_};
  toAct_ = nextSeat;
  return {protocol::MakeTurnFrame(lastPrompt_)};
}

Frames TableGame::Settle(int winner) {
  Frames out;
  const std::uint64_t winnings = kRoomBase * (kSeats - 1);
  for (int i = 0; i < kSeats; ++i) {
    const bool won = i == winner;
    const std::uint64_t amount = won ? winnings : kRoomBase;
    seats_[i].gold += won ? static_cast<std::int64_t>(amount) : -static_cast<std::int64_t>(amount);
    out.push_back(
        protocol::MakeSettlementFrame({.seatBit = SeatBit(i),
                                       .roomBase = kRoomBase,
                                       .moneyWord = 1,
                                       .remainingCards = ToWire(seats_[i].hand),
                                       .total = amount,
                                       .outcome = won ? protocol::kSeatWon : protocol::kSeatLost,
                                       .finalAmount = amount,
                                       .fanCount = 1,
                                       .subtotalSign = won ? protocol::kSeatWon : protocol::kSeatLost,
                                       .subtotal = amount}));
  }
  out.push_back(protocol::MakeTableNoticeFrame({.kind = protocol::kTablePreparation}));
  phase_ = Phase::WaitingReady;
  ++handsPlayed_;
  Frames between = BetweenHands();
  out.insert(out.end(), between.begin(), between.end());
  return out;
}

Frames TableGame::BetweenHands() {
  Frames out;
  const auto due = [this](int every) { return every > 0 && handsPlayed_ % every == 0; };
  if (due(events_.robotLeavesEvery)) out = RobotChange();
  for (const SeatState& seat : seats_) {
    if (seat.robot) out.push_back(protocol::MakeReadyMarkFrame({.ready = true, .loginName = seat.uid}));
  }
  if (events_.closeAfterHands > 0 && handsPlayed_ >= events_.closeAfterHands) {
    out.push_back(protocol::MakeTableClosedFrame({kTableClosedGbk}));
    phase_ = Phase::Closed;
  }
  return out;
}

Frames TableGame::RobotChange() {
  // The robot that leaves: one of the four robot seats, after the client's seat in table order.
  const int seat = (clientSeat_ + 1 + static_cast<int>(random_() % (kSeats - 1))) % kSeats;
  SeatState& robot = seats_[seat];
  Frames out{protocol::MakePlayerDepartureFrame({.loginName = robot.uid})};
  const int number = nextRobotNumber_++;
  robot.uid = "robot" + std::to_string(number);
  robot.nameGbk = kRobotNameGbk + std::to_string(number);
  robot.gold = kStartingGold;
  robot.hand.clear();
  out.push_back(protocol::MakePlayerArrivalFrame(Arrival(robot, seat, clientSeat_)));
  return out;
}

Frames TableGame::Stamped(Frames frames) const {
  for (protocol::CommandFrame& frame : frames) {
    if (protocol::ReadCarriedToken(frame)) frame.setToken(token_);
  }
  return frames;
}

Frames TableGame::Fault(std::string why) {
  faults_.push_back(std::move(why));
  return {};
}

std::uint8_t TableGame::NextOptcheck() {
  if (++optcheck_ == 0) optcheck_ = 1;
  return optcheck_;
}

}  // namespace server
