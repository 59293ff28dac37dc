/*
 * Turns client frames, robot moves and run-out waits into steps of a hand, and returns the frames
 * to send instead of sending them. A hand runs from StartHand through ShowHandAnswered and
 * CardCalled into a loop of SeatActed and Prompt, until a seat has no cards left and Settle and
 * BetweenHands finish it. Client answers, robot choices and time-outs end in the same step
 * methods. The outer methods check phase_ and the seat and stamp the result with token_; the inner
 * steps rely on those checks and return their frames unstamped.
 */
#include "server/table_game.h"

#include <algorithm>
#include <utility>

#include "protocol/hand_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/table_messages.h"
#include "server/seat_bits.h"

namespace server {
namespace {

// "牌桌已关闭" in GBK: the notice of the closed table.
constexpr const char* kTableClosedGbk = "\xC5\xC6\xD7\xC0\xD2\xD1\xB9\xD8\xB1\xD5";
// The gold each loser pays for a hand; Settle gives the winner this amount once for each other
// seat.
constexpr std::uint32_t kRoomBase = 100;
constexpr int kShowHandSeconds = 8;
constexpr int kCallCardSeconds = 10;
// One robot in this many shows its hand.
constexpr unsigned kRobotShowsOneIn = 4;

std::vector<std::uint32_t> ToWire(const Hand& hand) {
  return {hand.begin(), hand.end()};
}

// The props plug-in's message that it has the hand's results; its body is the plug-in's own.
protocol::CommandFrame PropScoresFrame() {
  // Only the command code is set here; no body is written.
  protocol::CommandFrame frame;
  frame.setCommandCode(protocol::CommandCode::PropScores);
  return frame;
}

}  // namespace

void Append(Deliveries& out, Deliveries more) {
  out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

TableGame::TableGame(std::uint32_t seed, std::uint8_t turnSeconds, TableEvents events)
    : random_(seed),
      turnSeconds_(turnSeconds),
      events_(events),
      tournament_(events.tournament),
      prizes_(events.drawPercent) {}

// The dispatch table of Receive. An entry without the second value keeps beforeLogin false, so the
// command is refused from a client without a seat.
const std::map<protocol::CommandCode, TableGame::Command>& TableGame::Commands() {
  using protocol::CommandCode;
  static const std::map<CommandCode, Command> commands{
      {CommandCode::Login, {&TableGame::Login, true}},
      {CommandCode::ReconnectLogin, {&TableGame::Reconnect, true}},
      {CommandCode::KeepAlive, {&TableGame::Nothing, true}},
      {CommandCode::ReadyOrLeave, {&TableGame::ReadyOrLeave}},
      {CommandCode::ShowHand, {&TableGame::ShowHandAnswer}},
      {CommandCode::CallCard, {&TableGame::CalledCard}},
      {CommandCode::PlayOrPass, {&TableGame::PlayOrPass}},
      {CommandCode::Chat, {&TableGame::RelayChat}},
      {CommandCode::GoodsOrMarquee, {&TableGame::GoodsOrder}},
      {CommandCode::PrizeRanking, {&TableGame::PrizeRankingRequest}},
      {CommandCode::PrizeChip, {&TableGame::PrizeChipInfo}},
      // Taken and reported; the table has nothing to answer.
      {CommandCode::PropMessage, {&TableGame::Nothing}},
      {CommandCode::MatchSignUp, {&TableGame::MatchSignUp}},
      {CommandCode::MatchRanking, {&TableGame::MatchRanking}},
      {CommandCode::ServerTime, {&TableGame::ServerTime}},
  };
  return commands;
}

// The handler gets answer.seat by reference, so a login or a leave changes the seat reported back
// while the parameter seat keeps the old one; comparing the two afterwards shows that a seat was
// just taken. Refused frames leave answer.out empty.
TableGame::Answer TableGame::Receive(int seat, const protocol::CommandFrame& frame) {
  Answer answer;
  answer.seat = seat;
  const auto command = Commands().find(frame.commandCode());
  if (command == Commands().end()) {
    // An unknown command is recorded even before a login. In the next test the range check must
    // come before seats_[seat], because kNoSeat is -1 and would index outside the array.
    Fault("a command the table does not take");
  } else if (!command->second.beforeLogin && (seat < 0 || seat >= kSeats || seats_[seat].robot)) {
    Fault("a command from a client without a seat");
  } else {
    answer.out = (this->*command->second.handle)(answer.seat, frame);
  }
  // A connection that takes a seat hears of the tournaments.
  if (seat == kNoSeat && answer.seat != kNoSeat) Append(answer.out, TournamentGreeting(answer.seat));
  return answer;
}

// Hands the list over and leaves an empty one behind, so a fault is reported once.
std::vector<std::string> TableGame::TakeFaults() {
  return std::exchange(faults_, {});
}

std::vector<std::string> TableGame::TakeNotes() {
  return std::exchange(notes_, {});
}

bool TableGame::RobotToAct() const {
  return phase_ == Phase::Turns && seats_[toAct_].robot;
}

bool TableGame::ClientToPlay() const {
  return phase_ == Phase::Turns && !seats_[toAct_].robot;
}

// A refused play keeps phase, hand and player, but Prompt has drawn a new optcheck_, so the moment
// still differs. Robot seats are a bit mask: robots at seats 0 and 2 give 1 | 4 = 5.
TableGame::Moment TableGame::moment() const {
  std::uint8_t robots = 0;
  for (int seat = 0; seat < kSeats; ++seat) robots |= seats_[seat].robot ? SeatBit(seat) : 0;
  return {phase_, optcheck_, sessionNumber_, robots};
}

Deliveries TableGame::ActForRobot() {
  if (!RobotToAct()) return {};
  return Stamped(SeatActed(toAct_, RobotChoice(toAct_)));
}

// Plays the default for what is awaited: hand not shown, the default called card, the choice a
// robot would make, or ready.
Deliveries TableGame::ActForClient() {
  switch (phase_) {
    case Phase::ShowHand: {
      Deliveries out;
      // The last open answer makes ShowHandAnswered move the table on to the call. No showHandOpen
      // is left set by then, so the rest of the loop does nothing.
      for (int seat : HumanSeats()) {
        if (seats_[seat].showHandOpen) Append(out, ShowHandAnswered(seat, false));
      }
      return Stamped(std::move(out));
    }
    case Phase::CallCard:
      if (seats_[landlord_].robot) return {};
      return Stamped(CardCalled(landlord_, DefaultCalledCard(seats_[landlord_].hand)));
    case Phase::Turns:
      if (!ClientToPlay()) return {};
      return Stamped(SeatActed(toAct_, RobotChoice(toAct_)));
    case Phase::WaitingReady: {
      Deliveries out;
      for (int seat : HumanSeats()) {
        if (!seats_[seat].ready) Append(out, Ready(seat));
      }
      return Stamped(std::move(out));
    }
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

Deliveries TableGame::ShowHandAnswer(int& seat, const protocol::CommandFrame& frame) {
  if (phase_ != Phase::ShowHand || !seats_[seat].showHandOpen)
    return Fault("a show-hand answer while no question is open");
  return Stamped(ShowHandAnswered(seat, protocol::ReadShowHandAnswer(frame).shown));
}

// Only the landlord's seat may answer. A card that may not be called is recorded as a fault, but
// the hand goes on with the default card instead of asking again.
Deliveries TableGame::CalledCard(int& seat, const protocol::CommandFrame& frame) {
  if (phase_ != Phase::CallCard || landlord_ != seat)
    return Fault("a called card while the seat is not asked to call");
  const auto card = static_cast<cards::CardValue>(protocol::ReadCalledCardAnswer(frame).calledCard);
  const Hand& hand = seats_[seat].hand;
  // Zero skips the check and stands for no called card; SeatActed then has nothing to reveal.
  if (card != 0 && !MayCallCard(hand, card)) {
    Fault("a called card the seat may not call");
    return Stamped(CardCalled(seat, DefaultCalledCard(hand)));
  }
  return Stamped(CardCalled(seat, card));
}

Deliveries TableGame::PlayOrPass(int& seat, const protocol::CommandFrame& frame) {
  if (phase_ != Phase::Turns || toAct_ != seat) return Fault("a play or pass out of turn");
  return Stamped(ClientPlayed(seat, frame));
}

Deliveries TableGame::StartHand() {
  // The order of the draws from random_ matters: the landlord comes first, then the pack, the
  // session number and the robots' show-hand answers. Moving one changes what a given seed deals.
  landlord_ = static_cast<int>(random_() % kSeats);
  Deal deal = DealPack(random_);
  for (int i = 0; i < kSeats; ++i) seats_[i].hand = std::move(deal.hands[i]);
  extra_ = std::move(deal.extra);
  // Setting the lowest bit keeps the number from being zero; a draw of 6 becomes 7.
  sessionNumber_ = random_() | 1;
  calledCard_ = 0;
  calledCardRevealed_ = false;
  // An empty table play is what ClientPlayed and RobotChoice take as the sign that the seat leads.
  table_ = {};

  Deliveries out;
  // Each client gets a frame with its own cards only, then the question. The robots' answers are
  // appended after the loop, so a client has its hand and question before it hears of them.
  for (int seat : HumanSeats()) {
    seats_[seat].ready = false;
    seats_[seat].showHandOpen = true;
    out.push_back({seat, protocol::MakeHandStartFrame({.sessionNumber = sessionNumber_,
                                                        .cardCount = protocol::kDealCardCount,
                                                        .seatBit = SeatBit(seat),
                                                        .landlordSeatBit = SeatBit(landlord_),
                                                        .cards = ToWire(seats_[seat].hand)})});
    out.push_back({seat, protocol::MakeShowHandFrame({.step = protocol::kShowHandQuestion})});
  }
  Frames relays;
  for (int i = 0; i < kSeats; ++i) {
    if (!seats_[i].robot) continue;
    relays.push_back(ShowHandRelay(i, random_() % kRobotShowsOneIn == 0));
  }
  Append(out, ToHumans(relays));
  phase_ = Phase::ShowHand;
  return out;
}

// Relays one answer and stops there while another human's question is open. The last answer gives
// the landlord the extra cards and opens the call, so a shown hand is relayed before the extra
// cards join it.
Deliveries TableGame::ShowHandAnswered(int seat, bool shown) {
  seats_[seat].showHandOpen = false;
  Deliveries out = ToHumans({ShowHandRelay(seat, shown)});
  const std::vector<int> humans = HumanSeats();
  if (std::any_of(humans.begin(), humans.end(), [this](int h) { return seats_[h].showHandOpen; })) return out;

  // The landlord takes the seven extra cards; only the landlord's own client learns them.
  Hand& landlordHand = seats_[landlord_].hand;
  landlordHand.insert(landlordHand.end(), extra_.begin(), extra_.end());
  SortHand(landlordHand);
  for (int receiver : humans) {
    out.push_back({receiver, protocol::MakeHandStartFrame(
                                 {.sessionNumber = sessionNumber_,
                                  .cardCount = protocol::kExtraCardCount,
                                  .seatBit = SeatBit(landlord_),
                                  .landlordSeatBit = SeatBit(landlord_),
                                  .cards = landlord_ == receiver ? ToWire(extra_)
                                                                 : std::vector<std::uint32_t>(kExtraCards, 0)})});
  }
  Append(out, ToHumans({protocol::MakeCallCardFrame(
                  {.form = protocol::CallCardForm::Request, .seatBit = SeatBit(landlord_)})}));
  // Must be set before the robot landlord's call below, because CardCalled moves phase_ on to
  // Turns and a later assignment would undo that.
  phase_ = Phase::CallCard;
  if (seats_[landlord_].robot) Append(out, CardCalled(landlord_, DefaultCalledCard(landlordHand)));
  return out;
}
// The cards travel only with a shown hand; otherwise the list is empty.
protocol::CommandFrame TableGame::ShowHandRelay(int seat, bool shown) const {
  return protocol::MakeShowHandFrame(
      {.step = protocol::kShowHandRelay,
       .seatBit = SeatBit(seat),
       .answer = shown ? protocol::kHandShown : protocol::kHandNotShown,
       .cards = shown ? ToWire(seats_[seat].hand) : std::vector<std::uint32_t>{}});
}

// Stores the card and tells the clients only that the seat has called. Which card it was stays
// with the table until SeatActed sees it played.
Deliveries TableGame::CardCalled(int seat, cards::CardValue card) {
  calledCard_ = card;
  Deliveries out = ToHumans(
      {protocol::MakeCallCardFrame({.form = protocol::CallCardForm::CardCovered, .seatBit = SeatBit(seat)})});
  phase_ = Phase::Turns;
  // The landlord counts as the last player before any play, so that the end-of-trick test in
  // SeatActed starts from the right seat.
  lastPlayer_ = landlord_;
  Append(out, Prompt(landlord_, {}, landlord_, protocol::kTrickLead));
  return out;
}

// Checks a client's answer against the open turn and its hand, then passes it to SeatActed. A
// refused play or a pass on the lead reopens the same turn; an answer with an old check byte is
// only recorded, as the turn it belonged to is over.
Deliveries TableGame::ClientPlayed(int seat, const protocol::CommandFrame& frame) {
  const protocol::PlayOrPass answer = protocol::ReadPlayOrPass(frame);
  if (answer.optcheck != lastPrompt_.optcheck) return Fault("an answer to an earlier turn");
  const bool leads = table_.type == cards::PlayType::Invalid;
  if (answer.answer == protocol::kPassAnswer && !leads) return SeatActed(seat, std::nullopt);

  std::optional<Play> play;
  // The selection is built from the cards in the hand, matched by id. An id that is not held or
  // comes twice empties it, so play stays unset and the answer is refused as a whole.
  if (answer.answer == protocol::kPlayAnswer) {
    const Hand& hand = seats_[seat].hand;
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
  // The client also names the type of its play; it has to agree with the table's own
  // classification, or the play is refused.
  if (play && cards::Code(play->type) == answer.playType) return SeatActed(seat, play);
  Fault(answer.answer == protocol::kPassAnswer ? "a pass when the seat must lead"
                                               : "a play the table refuses");

  // Refused: the same turn is opened again with a new check byte; the client's play to beat stays.
  return Prompt(seat, {}, seat, leads ? protocol::kTrickLead : protocol::kTrickFollow);
}

// Carries out a play or, with no value, a pass, and opens the next turn or settles the hand.
// Legality is not checked here, so the caller must pass a play that beats table_ and comes from
// the seat's hand.
Deliveries TableGame::SeatActed(int seat, const std::optional<Play>& play) {
  Deliveries out;
  Frames reveal;
  if (play) {
    RemoveCards(seats_[seat].hand, play->cards);
    table_ = *play;
    lastPlayer_ = seat;
    const bool holdsCalled = std::any_of(play->cards.begin(), play->cards.end(),
                                         [&](cards::CardValue v) { return SameCard(v, calledCard_); });
    // The called card is revealed at most once a hand, when a card equal to it is first played. A
    // calledCard_ of 0 means there is none.
    if (calledCard_ != 0 && !calledCardRevealed_ && holdsCalled) {
      calledCardRevealed_ = true;
      reveal.push_back(protocol::MakeCallCardFrame({.form = protocol::CallCardForm::CardRevealed,
                                                    .calledCard = static_cast<std::uint32_t>(calledCard_)}));
    }
    // Tested after RemoveCards, so an empty hand means this play was the seat's last. The turn
    // frame is put in front of a reveal, the same order as in the ordinary turn below.
    if (seats_[seat].hand.empty()) {
      // The last play is shown; no turn opens, and the hand is settled.
      reveal.insert(reveal.begin(),
                    protocol::MakeTurnFrame({.actedSeatBit = SeatBit(seat),
                                             .trickState = protocol::kTrickNoTurn,
                                             .playType = static_cast<std::uint8_t>(cards::Code(play->type)),
                                             .playedCards = ToWire(play->cards),
                                             .turnSeconds = turnSeconds_}));
      out = ToHumans(reveal);
      Append(out, Settle(seat));
      return out;
    }
  }
  // A pass leaves lastPlayer_ alone. If seat 3 played last and 4, 0, 1 and 2 pass, the seat after
  // 2 is 3 again, so it leads the next trick.
  const int next = (seat + 1) % kSeats;
  if (next == lastPlayer_) {
    // Everybody else passed: the last player leads a new trick.
    table_ = {};
    out = Prompt(seat, play.value_or(Play{}), next, protocol::kTrickLead);
  } else {
    out = Prompt(seat, play.value_or(Play{}), next, protocol::kTrickFollow);
  }
  Append(out, ToHumans(reveal));
  return out;
}

// Also used for a client whose turn ran out; robotsPass does not touch such a seat, since it asks
// for a robot. No value means a pass, which is possible only when following.
std::optional<Play> TableGame::RobotChoice(int seat) const {
  const Hand& hand = seats_[seat].hand;
  const bool leading = table_.type == cards::PlayType::Invalid;
  if (events_.robotsPass && seats_[seat].robot && !leading) return std::nullopt;
  std::optional<Play> play = ChooseRobotPlay(hand, table_);
  // A leading seat must play: its last card is always a play.
  if (!play && leading) play = ClassifyPlay({hand.back()}, table_);
  return play;
}

// Opens a turn for nextSeat and shows what actedSeat did, an empty play standing for a pass.
// Keeping the frame in lastPrompt_ lets ClientPlayed compare the check byte, and the new byte
// makes answers to earlier turns stale.
Deliveries TableGame::Prompt(int actedSeat, const Play& shown, int nextSeat, std::uint8_t trickState) {
  lastPrompt_ = {.actedSeatBit = SeatBit(actedSeat),
                 .optcheck = NextOptcheck(),
                 .turnSeatBit = SeatBit(nextSeat),
                 .trickState = trickState,
                 .playType = static_cast<std::uint8_t>(cards::Code(shown.type)),
                 .playedCards = ToWire(shown.cards),
                 .turnSeconds = turnSeconds_};
  toAct_ = nextSeat;
  return ToHumans({protocol::MakeTurnFrame(lastPrompt_)});
}

// With a base of 100 and five seats the winner gets 400 and the other four lose 100 each, so the
// settlement neither adds nor removes gold.
Deliveries TableGame::Settle(int winner) {
  Frames out;
  const std::uint64_t winnings = kRoomBase * (kSeats - 1);
  for (int i = 0; i < kSeats; ++i) {
    const bool won = i == winner;
    const std::uint64_t amount = won ? winnings : kRoomBase;
    if (events_.propScores && i == kSeats - 1) out.push_back(PropScoresFrame());
    // The amount is unsigned, so it is cast before the minus sign; negating it first would wrap
    // round.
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
  Deliveries settled = ToHumans(out);
  Append(settled, SettleStakes(winner));
  Append(settled, ToHumans({protocol::MakeTableNoticeFrame({.kind = protocol::kTablePreparation})}));
  // Phase and count are updated before BetweenHands, which may set Closed and tests handsPlayed_:
  // with closeAfterHands at 3, the third settled hand must already count as 3.
  phase_ = Phase::WaitingReady;
  ++handsPlayed_;
  Append(settled, BetweenHands());
  return settled;
}

Deliveries TableGame::BetweenHands() {
  // Newcomers sit down first, so they see the rest.
  Deliveries out = JoinNewcomers();
  // With a value of 2 a robot leaves after hands 2, 4, 6 and so on; the test for > 0 also prevents
  // a modulo by zero. The ready marks come after this change, so they carry the uids of the robots
  // now seated.
  if (events_.robotLeavesEvery > 0 && handsPlayed_ % events_.robotLeavesEvery == 0) Append(out, RobotChange());
  Frames marks;
  for (const SeatState& seat : seats_) {
    if (seat.robot) marks.push_back(protocol::MakeReadyMarkFrame({.ready = true, .loginName = seat.uid}));
  }
  Append(out, ToHumans(marks));
  if (events_.closeAfterHands > 0 && handsPlayed_ >= events_.closeAfterHands) {
    Append(out, ToHumans({protocol::MakeTableClosedFrame({kTableClosedGbk})}));
    phase_ = Phase::Closed;
  }
  Append(out, StartWhenAllReady());
  return out;
}

// Goes frame by frame, then seat by seat: frames A and B for seats 1 and 3 give A1, A3, B1, B3.
// Each client thus gets the frames in the given order.
Deliveries TableGame::ToHumans(const Frames& frames) const {
  Deliveries out;
  const std::vector<int> humans = HumanSeats();
  for (const protocol::CommandFrame& frame : frames) {
    for (int seat : humans) out.push_back({seat, frame});
  }
  return out;
}

// Sets the session token only on frames in which ReadCarriedToken finds one. Receive does not
// stamp, so the play handlers and the ActFor methods do it on their way out.
Deliveries TableGame::Stamped(Deliveries out) const {
  for (Delivery& delivery : out) {
    if (protocol::ReadCarriedToken(delivery.frame)) delivery.frame.setToken(token_);
  }
  return out;
}

// The empty result lets a handler record a fault and return in one statement; callers that go on
// afterwards simply ignore it.
Deliveries TableGame::Fault(std::string why) {
  faults_.push_back(std::move(why));
  return {};
}

// The byte wraps from 255 to 0 and is then set to 1, so an open turn never carries 0, the value
// optcheck_ has before the first turn.
std::uint8_t TableGame::NextOptcheck() {
  if (++optcheck_ == 0) optcheck_ = 1;
  return optcheck_;
}

}  // namespace server
