// The table's rules through frames alone: the test plays the client's seat and checks every frame
// the table sends.
#include "server/table_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "protocol/chat_messages.h"
#include "protocol/departure_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/login_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/table_messages.h"
#include "protocol/turn_messages.h"
#include "resources/seat_bits.h"
#include "tools/shared_table.h"

namespace server {
namespace {

using protocol::CommandCode;
using protocol::CommandFrame;
// What a client gets when it sits down: the login answer, the five arrivals and its goods.
constexpr std::size_t kWelcomeFrames = 7;

// Tests build the inverse as 1 << seat, so seat bit 4 gives seat 2.
int SeatOf(std::uint8_t seatBit) {
  return resources::SeatBitToIndex(seatBit);
}

// Copies the wire's 32-bit card values in the order they were sent. Callers that need the table's
// card order run SortHand on the result.
Hand FromWire(const std::vector<std::uint32_t>& values) {
  return {values.begin(), values.end()};
}

// Plays the client's seat and keeps what the frames tell: the own hand, the play to beat, the cards
// every seat played and the settlement.
class TableDriver {
 public:
  // The seed fixes the deal, so a test can replay a hand. 15 is the turn time in seconds, which
  // the login answer and ClientWaitSeconds report back.
  explicit TableDriver(std::uint32_t seed, TableEvents events = {}) : game(seed, 15, events) {}

  // Hands the frame to the table and reads its answer at once, in the same call. The seat is
  // updated before Take runs, because Take drops frames for other seats: during the login the seat
  // is still kNoSeat, and frames addressed to the newly given seat would be lost.
  void Send(const CommandFrame& frame) {
    const TableGame::Answer answer = game.Receive(seat, frame);
    seat = answer.seat;
    Take(answer.out);
  }

  // A failed ASSERT leaves only this helper, not the test that called it.
  void LogIn() {
    CommandFrame login;
    ASSERT_TRUE(protocol::MakeLoginFrame(login, "tester", "secret"));
    Send(login);
  }

  // One hand from the ready answer to the settlement.
  void PlayHand() {
    // Needs ownBit, which the arrivals after the login supply, so LogIn comes first. The deal and
    // the show-hand question arrive within this Send and set the flags PlayDealtHand works from.
    Send(protocol::MakeReadyFrame(ownBit));
    PlayDealtHand();
  }

  // The hand dealt, to the settlement. The client answers every question and plays like a robot;
  // robots act whenever the table waits for them.
  void PlayDealtHand() {
    // The loop below counts settlement parts, so the five left from an earlier hand would end it
    // before the first step.
    settlement.clear();
    for (int step = 0; settlement.size() < kSeats; ++step) {
      // Bounds a hand that never reaches its settlement, so that the test fails instead of
      // hanging.
      ASSERT_LT(step, 5000) << "the hand does not end";
      if (showHandAsked) {
        // Cleared before the Send, because the table's answer is observed inside it and may raise
        // any of the flags again. The same order holds for the call and for the turn.
        showHandAsked = false;
        Send(protocol::MakeShowHandAnswerFrame({.seatBit = ownBit, .shown = false}));
      } else if (callAsked) {
        callAsked = false;
        // Chosen from the cards as the frames told them, not from the table's own state.
        const cards::CardValue card = DefaultCalledCard(hand);
        Send(protocol::MakeCalledCardAnswerFrame({.seatBit = ownBit,
                                                  .fromButton = true,
                                                  .copies = 2,
                                                  .calledCard = static_cast<std::uint32_t>(card)}));
      } else if (ownTurn) {
        // An empty result means no play was chosen against the trick, and the client passes. With
        // an empty trick the seat leads, where the table refuses a pass.
        const std::optional<Play> play = ChooseRobotPlay(hand, trick);
        if (play) {
          SendPlay(*play);
        } else {
          SendPass();
        }
      } else {
        // With no question open and no robot to act, nothing could move the hand on, so this fails
        // at once instead of running to the step limit.
        ASSERT_TRUE(game.RobotToAct()) << "nobody is to act";
        Take(game.ActForRobot());
      }
    }
  }

  // Sends the play without checking it, which lets tests send illegal ones. The hand is left alone
  // here: ObserveTurn removes the cards once a Turn frame shows them played, so a refused play
  // costs nothing.
  void SendPlay(const Play& play) {
    std::vector<std::uint8_t> ids;
    // The wire takes one-byte card ids here, whereas the deal brings 32-bit card values.
    for (cards::CardValue v : play.cards) ids.push_back(static_cast<std::uint8_t>(cards::CardId(v)));
    // Must come before the Send: the answer may open the client's turn again, as after a refused
    // play, and clearing the flag afterwards would lose that.
    ownTurn = false;
    Send(protocol::MakePlayOrPassFrame({.seatBit = ownBit,
                                        .optcheck = optcheck,
                                        .answer = protocol::kPlayAnswer,
                                        .playType = static_cast<std::uint8_t>(cards::Code(play.type)),
                                        .cardIds = ids}));
  }

  // Carries the check byte of the open turn like a play, but leaves the play type and the card ids
  // at their defaults.
  void SendPass() {
    ownTurn = false;
    Send(protocol::MakePlayOrPassFrame(
        {.seatBit = ownBit, .optcheck = optcheck, .answer = protocol::kPassAnswer}));
  }

  // The frames sent after the last settlement part.
  std::vector<CommandFrame> AfterSettlement() const {
    // Searches backwards, and base() of the reverse iterator points one past the frame found. With
    // the last settlement part at index 20 of 26 frames, the result is frames 21 to 25. Without a
    // settlement it is every frame sent so far.
    const auto last = std::find_if(sent.rbegin(), sent.rend(), [](const CommandFrame& f) {
      return f.commandCode() == CommandCode::Settlement;
    });
    return {last.base(), sent.end()};
  }

  // Robots act until the client is to play; false when the hand ended first.
  bool RunUntilOwnTurn() {
    while (!ownTurn && game.RobotToAct()) Take(game.ActForRobot());
    // The loop also stops when the table waits for something other than a robot, so the flag
    // decides the result and not the reason for stopping.
    return ownTurn;
  }

  // Public so that tests can compare the table's own state with what the frames told the driver.
  TableGame game;
  // Passed as the sender with each frame and replaced by the seat in the answer, so it follows a
  // login, a refusal or a leave.
  int seat = kNoSeat;
  // The frames the table sent this client.
  std::vector<CommandFrame> sent;
  // Zero until the first arrival frame names it; the frames built for this client need it set.
  std::uint8_t ownBit = 0;
  // A seat index taken from the full deal, -1 before the first one.
  int landlord = -1;
  // The client's cards as rebuilt from frames: set by the deal, extended by the landlord's extra
  // cards if they are its own, and reduced by its plays.
  Hand hand;
  // The play to beat. Its type is Invalid while nothing lies on the table, which is how AtOwnTurn
  // tells leading from following.
  Play trick;
  // This flag and the next two are raised by Observe and lowered just before the client answers.
  bool showHandAsked = false;
  bool callAsked = false;
  bool ownTurn = false;
  // The check byte of the client's latest turn. An answer must repeat it, or the table takes it
  // for an answer to an earlier turn.
  std::uint8_t optcheck = 0;
  protocol::Turn lastTurn;
  // Cards played by each seat since the deal. Together with the cards left at the settlement they
  // must add up to what the seat was dealt.
  std::array<int, kSeats> played{};
  // Parts gathered since PlayDealtHand began; one per seat completes the hand.
  std::vector<protocol::SettlementPart> settlement;

 private:
  // Keeps the frames meant for this client and drops those for other seats. kSender also counts,
  // since an answer to a sender without a seat, such as a refused login, has no seat to name.
  void Take(const Deliveries& out) {
    for (const Delivery& delivery : out) {
      if (delivery.seat != seat && delivery.seat != kSender) continue;
      sent.push_back(delivery.frame);
      Observe(delivery.frame);
    }
  }

  // Updates the driver from one frame. It sends nothing itself: questions and turns just raise
  // flags, which PlayDealtHand or the test answers later, so no Receive is nested in another.
  void Observe(const CommandFrame& frame) {
    switch (frame.commandCode()) {
      case CommandCode::PlayerArrival:
        // Each arrival repeats the receiver's own seat bit next to the arriving one. The first
        // sets it and later arrivals, such as a new robot's, leave it as it is.
        if (ownBit == 0) ownBit = protocol::ReadPlayerArrival(frame).ownSeatBit;
        break;
      case CommandCode::HandStart: {
        const protocol::HandStart start = protocol::ReadHandStart(frame);
        // The same command brings both the full deal of 31 cards and the landlord's 7 extra ones;
        // the card count tells them apart. A full deal starts the hand afresh, while the extra
        // cards are added to what is held.
        if (start.cardCount == protocol::kDealCardCount) {
          hand = FromWire(start.cards);
          landlord = SeatOf(start.landlordSeatBit);
          played.fill(0);
          trick = {};
        } else if (start.seatBit == ownBit) {
          // The extra cards land at the end, so the hand is sorted again. Extra cards for another
          // seat are not added.
          hand.insert(hand.end(), start.cards.begin(), start.cards.end());
          SortHand(hand);
        }
        break;
      }
      case CommandCode::ShowHand:
        // ShowHand frames with other steps ask nothing of the client, so they raise no flag.
        if (protocol::ReadShowHand(frame).step == protocol::kShowHandQuestion) showHandAsked = true;
        break;
      case CommandCode::CallCard: {
        const protocol::CallCard call = protocol::ReadCallCard(frame);
        // Both tests are needed: the command has other forms, and a request may be meant for
        // another seat.
        if (call.form == protocol::CallCardForm::Request && call.seatBit == ownBit) callAsked = true;
        break;
      }
      case CommandCode::Turn:
        ObserveTurn(protocol::ReadTurn(frame));
        break;
      case CommandCode::Settlement:
        settlement.push_back(protocol::ReadSettlementPart(frame));
        break;
      default:
        break;
    }
  }

  // Applies a Turn frame in two halves: first the play just made, judged against the trick as it
  // stood, then the turn it opens. Clearing the trick first would let a play that does not beat
  // the table pass as a lead.
  void ObserveTurn(const protocol::Turn& turn) {
    lastTurn = turn;
    if (!turn.playedCards.empty()) {
      Hand cards = FromWire(turn.playedCards);
      // Sorted before it is classified, so the check does not depend on the order in which the
      // cards were sent.
      SortHand(cards);
      const std::optional<Play> play = ClassifyPlay(cards, trick);
      // Runs for plays of every seat, so each hand a driver plays also checks the robots' plays.
      // On failure the rest of this function is skipped, and the caller notices through
      // HasFatalFailure.
      ASSERT_TRUE(play) << "seat " << SeatOf(turn.actedSeatBit) << " played what may not follow the table";
      EXPECT_EQ(cards::Code(play->type), turn.playType);
      trick = *play;
      // A refused play comes back with no cards and never gets here, so it is not counted.
      played[SeatOf(turn.actedSeatBit)] += static_cast<int>(cards.size());
      if (turn.actedSeatBit == ownBit) RemoveCards(hand, cards);
    }
    // The next seat leads or there is no next turn, so nothing is left to beat. Without this the
    // next lead would be judged against the finished trick.
    if (turn.trickState == protocol::kTrickLead || turn.trickState == protocol::kTrickNoTurn) trick = {};
    // A zero check byte opens no turn, even if the frame names the client's seat.
    ownTurn = turn.turnSeatBit == ownBit && turn.optcheck != 0;
    // Bytes of other seats' turns are not kept, since the client would otherwise answer with one
    // of those.
    if (ownTurn) optcheck = turn.optcheck;
  }
};

// Checks the seven welcome frames by position: the login answer at 0, arrivals at 1 to 5 and the
// goods list at 6.
TEST(TableGame, LogsInAndSeatsTheClientFirstThenFourRobots) {
  TableDriver table(11);
  table.LogIn();
  ASSERT_EQ(table.sent.size(), kWelcomeFrames);
  EXPECT_EQ(table.sent[kWelcomeFrames - 1].commandCode(), CommandCode::OwnGoodsList) << "its goods come last";
  const protocol::LoginAnswer answer = protocol::ReadLoginAnswer(table.sent[0]);
  EXPECT_TRUE(answer.accepted);
  EXPECT_EQ(answer.turnSeconds, 15);
  EXPECT_TRUE(answer.welcomeGbk.empty()) << "no welcome page to open";
  std::uint8_t seatsSeen = 0;
  for (std::size_t i = 1; i < 6; ++i) {
    const protocol::PlayerArrival arrival = protocol::ReadPlayerArrival(table.sent[i]);
    EXPECT_EQ(arrival.ownSeatBit, table.ownBit);
    seatsSeen |= arrival.arrivingSeatBit;
    // Robots sit down ready; the client still has to say so.
    EXPECT_EQ(arrival.ready, arrival.arrivingSeatBit != table.ownBit);
    EXPECT_EQ(arrival.record.gold, 100000);
    // The seats read "[玩家] tester" and "[电脑] 机器人2" (GBK), never "[] ...".
    const bool own = arrival.arrivingSeatBit == table.ownBit;
    EXPECT_EQ(arrival.record.nameTag, own ? "\xCD\xE6\xBC\xD2" : "\xB5\xE7\xC4\xD4");
  }
  EXPECT_EQ(protocol::ReadPlayerArrival(table.sent[1]).arrivingSeatBit, table.ownBit)
      << "the client comes first";
  EXPECT_EQ(protocol::ReadPlayerArrival(table.sent[1]).record.uid, "tester");
  // The five seat bits 1, 2, 4, 8 and 16 add up to 31, so five arrivals giving 31 name five
  // different seats.
  EXPECT_EQ(seatsSeen, 31);
  const protocol::SessionToken token = table.sent[0].token();
  EXPECT_NE(token, (protocol::SessionToken{0, 0}));
  // The goods list carries no token: its entries may reach those bytes.
  for (const CommandFrame& frame : table.sent) {
    if (frame.commandCode() != CommandCode::OwnGoodsList) {
      EXPECT_EQ(frame.token(), token);
    }
  }

  // An empty name is refused with a single frame, and as the refusal comes before anyone is
  // seated, the table closes.
  TableDriver nameless(11);
  CommandFrame login;
  ASSERT_TRUE(protocol::MakeLoginFrame(login, "", "pw"));
  nameless.Send(login);
  ASSERT_EQ(nameless.sent.size(), 1u);
  EXPECT_FALSE(protocol::ReadLoginAnswer(nameless.sent[0]).accepted);
  EXPECT_EQ(nameless.game.phase(), TableGame::Phase::Closed);
}

// Follows the frames by position after the ready: the mark at index 7, the deal at 8 and the
// show-hand question at 9. The cards add up too: five hands of 31 make 155, and the landlord's 7
// bring them to 162, which is three decks of 54.
TEST(TableGame, DealsThreeDecksAndTheLandlordsSevenExtraCards) {
  TableDriver table(5);
  table.LogIn();
  table.Send(protocol::MakeReadyFrame(table.ownBit));
  const protocol::ReadyMark mark = protocol::ReadReadyMark(table.sent[kWelcomeFrames]);
  EXPECT_EQ(table.sent[kWelcomeFrames].commandCode(), CommandCode::ReadyMark) << "the client's ready is marked first";
  EXPECT_TRUE(mark.ready);
  EXPECT_EQ(mark.loginName, "tester");
  const protocol::HandStart deal = protocol::ReadHandStart(table.sent[kWelcomeFrames + 1]);
  EXPECT_EQ(deal.cardCount, 31);
  EXPECT_EQ(deal.seatBit, table.ownBit);
  EXPECT_EQ(deal.cards.size(), 31u);
  EXPECT_EQ(protocol::ReadShowHand(table.sent[kWelcomeFrames + 2]).step, protocol::kShowHandQuestion);

  // The extra cards are not yet handed out while the show-hand question is open.
  for (const SeatState& seat : table.game.seats()) EXPECT_EQ(seat.hand.size(), 31u);
  table.Send(protocol::MakeShowHandAnswerFrame({.seatBit = table.ownBit, .shown = false}));
  // The search starts at index 9, just past the full deal at 8, which has the same command code
  // and would be found first.
  const auto extraFrame = std::find_if(table.sent.begin() + kWelcomeFrames + 2, table.sent.end(), [](const CommandFrame& f) {
    return f.commandCode() == CommandCode::HandStart;
  });
  ASSERT_NE(extraFrame, table.sent.end());
  const protocol::HandStart extra = protocol::ReadHandStart(*extraFrame);
  EXPECT_EQ(extra.cardCount, 7);
  EXPECT_EQ(SeatOf(extra.seatBit), table.game.landlord());
  // 31 dealt cards and the 7 extra ones.
  EXPECT_EQ(table.game.seats()[table.game.landlord()].hand.size(), 38u);

  // Indexed directly by rank, hence one slot more than the highest rank, the big joker.
  std::array<int, cards::kBigJoker + 1> perRank{};
  int special = 0;
  Hand everything;
  for (const SeatState& seat : table.game.seats())
    everything.insert(everything.end(), seat.hand.begin(), seat.hand.end());
  // Four hands of 31 and the landlord's 38.
  ASSERT_EQ(everything.size(), 162u);
  for (cards::CardValue v : everything) {
    // A special card is counted under its rank as well, so the totals per rank below hold with it
    // included.
    ++perRank[cards::Rank(v)];
    special += cards::IsSpecialCard(v) ? 1 : 0;
  }
  // Three decks with four suits each give twelve cards of an ordinary rank; each joker occurs once
  // per deck.
  for (int rank = cards::kLowestRank; rank <= cards::kHighestOrdinaryRank; ++rank)
    EXPECT_EQ(perRank[rank], 12) << rank;
  EXPECT_EQ(perRank[cards::kSmallJoker], 3);
  EXPECT_EQ(perRank[cards::kBigJoker], 3);
  EXPECT_EQ(special, 1);
}

// Plays two hands on each table, so the second also shows that the state of the first was reset.
// Whether plays are legal is checked on the way, in ObserveTurn.
TEST(TableGame, PlaysWholeHandsWithLegalPlaysAndSettlesEverySeat) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    TableDriver table(seed);
    table.LogIn();
    for (int hand = 0; hand < 2; ++hand) {
      table.PlayHand();
      // A failed ASSERT inside PlayHand returns from that helper alone; without this check the
      // test would go on with half a settlement.
      if (HasFatalFailure()) return;
      ASSERT_EQ(table.settlement.size(), 5u);
      std::uint8_t seats = 0;
      int winners = 0;
      for (const protocol::SettlementPart& part : table.settlement) {
        const int seat = SeatOf(part.seatBit);
        seats |= part.seatBit;
        // The landlord as the deal frame named it, with the 7 extra cards on top of 31.
        const int dealt = seat == table.landlord ? 38 : 31;
        // No card may vanish or appear: a landlord who played 30 cards must show 8 left, which
        // makes 38.
        EXPECT_EQ(table.played[seat] + static_cast<int>(part.remainingCards.size()), dealt)
            << "seat " << seat;
        winners += part.outcome == protocol::kSeatWon ? 1 : 0;
        if (part.outcome == protocol::kSeatWon) {
          EXPECT_TRUE(part.remainingCards.empty());
        }
      }
      // With five parts, a full mask of 31 also rules out a seat that is settled twice.
      EXPECT_EQ(seats, 31);
      EXPECT_EQ(winners, 1);
      // One preparation frame and the ready marks of the four robots. The client's mark is missing
      // because it has not said it is ready.
      const std::vector<CommandFrame> after = table.AfterSettlement();
      ASSERT_EQ(after.size(), 5u) << "the preparation and the robots' ready marks";
      EXPECT_EQ(after[0].commandCode(), CommandCode::ReadyOrLeave);
      EXPECT_EQ(protocol::ReadTableNotice(after[0]).kind, protocol::kTablePreparation);
      for (std::size_t i = 1; i < after.size(); ++i)
        EXPECT_EQ(after[i].commandCode(), CommandCode::ReadyMark);
      EXPECT_EQ(table.game.phase(), TableGame::Phase::WaitingReady);
    }
  }
}

// Robots that pass whenever they follow play only when they lead, so a client landlord, who leads
// first, goes out first.
TEST(TableGame, RobotsThatPassPlayOnlyWhenTheyLead) {
  // Counts the seeds that reach the last check, so the test cannot pass without having made it.
  int clientLandlords = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    TableDriver table(seed, {.robotsPass = true});
    table.LogIn();
    table.PlayHand();
    if (HasFatalFailure()) return;
    std::optional<protocol::Turn> previous;
    for (const CommandFrame& frame : table.sent) {
      if (frame.commandCode() != CommandCode::Turn) continue;
      const protocol::Turn turn = protocol::ReadTurn(frame);
      // The frame before a play tells in which state that turn was opened. The first Turn frame of
      // the hand has none before it and is skipped, as are passes and the client's own plays.
      if (turn.actedSeatBit != table.ownBit && !turn.playedCards.empty() && previous) {
        EXPECT_EQ(previous->turnSeatBit, turn.actedSeatBit);
        EXPECT_EQ(previous->trickState, protocol::kTrickLead) << "robot " << SeatOf(turn.actedSeatBit) << " followed";
      }
      previous = turn;
    }
    // Other seeds check the robots' plays but say nothing about who wins.
    if (table.landlord != SeatOf(table.ownBit)) continue;
    ++clientLandlords;
    for (const protocol::SettlementPart& part : table.settlement) {
      // Compares both ways: the client must have won, and no other seat may have.
      EXPECT_EQ(part.outcome == protocol::kSeatWon, part.seatBit == table.ownBit) << "seat " << SeatOf(part.seatBit);
    }
  }
  EXPECT_GT(clientLandlords, 0) << "no seed made the client the landlord";
}

// Compares whole frames, tokens included, so a random choice that does not come from the seed
// would show. The second round has a robot leave after each hand, which covers the choice of the
// leaver as well.
TEST(TableGame, TheSameSeedReplaysTheSameHandsAndSeatChanges) {
  for (const TableEvents& events : {TableEvents{}, TableEvents{.robotLeavesEvery = 1}}) {
    TableDriver first(42, events);
    TableDriver second(42, events);
    for (TableDriver* table : {&first, &second}) {
      table->LogIn();
      table->PlayHand();
      table->PlayHand();
    }
    EXPECT_EQ(first.sent, second.sent) << events.robotLeavesEvery;
  }
}

// Without a ready there is no ready mark, so the deal follows the welcome directly at index 7 and
// the question at 8, one place earlier than in a hand started by a ready.
TEST(TableGame, DealsAtTheLoginWhenAskedAndWaitsForTheReadyAfterThatHand) {
  TableDriver table(5, {.dealAtLogin = true});
  table.LogIn();
  // Index 8 is read below, so at least nine frames are needed.
  ASSERT_GT(table.sent.size(), kWelcomeFrames + 1);
  const protocol::HandStart deal = protocol::ReadHandStart(table.sent[kWelcomeFrames]);
  EXPECT_EQ(deal.cardCount, 31);
  EXPECT_EQ(deal.seatBit, table.ownBit);
  EXPECT_EQ(protocol::ReadShowHand(table.sent[kWelcomeFrames + 1]).step, protocol::kShowHandQuestion);
  EXPECT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  for (const CommandFrame& frame : table.sent) {
    EXPECT_NE(frame.commandCode(), CommandCode::ReadyMark) << "the client never said it was ready";
    if (frame.commandCode() != CommandCode::OwnGoodsList) {
      EXPECT_EQ(frame.token(), table.sent[0].token());
    }
  }
  // The same deal the ready would have brought.
  TableDriver waiting(5);
  // A second table with the same seed goes through the ready; its deal stands one place later,
  // behind the mark.
  waiting.LogIn();
  waiting.Send(protocol::MakeReadyFrame(waiting.ownBit));
  EXPECT_EQ(protocol::ReadHandStart(waiting.sent[kWelcomeFrames + 1]).cards, deal.cards);

  // The hand is already dealt and its question was noted during the login, so PlayHand, which
  // would first send a ready, does not fit.
  table.PlayDealtHand();
  if (HasFatalFailure()) return;
  EXPECT_EQ(table.AfterSettlement().size(), 5u) << "no deal after the settlement";
  EXPECT_EQ(table.game.phase(), TableGame::Phase::WaitingReady);
  // From here on this table behaves like any other, waiting for the client's ready before it
  // deals.
  table.PlayHand();
  EXPECT_EQ(table.settlement.size(), 5u) << "the next hand comes with the ready";
}

// A table at the client's first turn of a hand, leading or following: the first seed that gives it.
TableDriver AtOwnTurn(bool following) {
  // Has no upper limit: it ends with the first seed that fits, so asking for a situation no seed
  // produces would loop forever.
  for (std::uint32_t seed = 1;; ++seed) {
    TableDriver table(seed);
    table.LogIn();
    table.Send(protocol::MakeReadyFrame(table.ownBit));
    // The answers keep their default fields. What they say does not matter, only that the hand
    // moves on to the turns.
    table.Send(protocol::MakeShowHandAnswerFrame({.seatBit = table.ownBit}));
    // The request comes only if the client is to call, and sending a called card unasked would
    // leave a fault behind.
    if (table.callAsked) {
      table.Send(protocol::MakeCalledCardAnswerFrame({.seatBit = table.ownBit}));
    }
    // RunUntilOwnTurn has to run first, since it updates the trick tested after it. An Invalid
    // type means the client leads, so it matches following == false.
    if (table.RunUntilOwnTurn() && (table.trick.type != cards::PlayType::Invalid) == following) return table;
  }
}

TEST(TableGame, RefusesAnIllegalPlayAndOpensTheSameTurnAgain) {
  TableDriver table = AtOwnTurn(false);
  // Taken from the table itself, since the driver's copy would not show a card the table removed
  // wrongly.
  const std::size_t handBefore = table.game.seats()[table.game.clientSeat()].hand.size();
  const std::uint8_t optcheckBefore = table.optcheck;
  // Two cards of different ranks are no play.
  Play mixed{cards::PlayType::Pair, {table.hand.front(), table.hand.back()}};
  const std::size_t before = table.sent.size();
  table.SendPlay(mixed);
  // Exactly one frame: the turn opened again, with no play reported and no robot moving on.
  ASSERT_EQ(table.sent.size(), before + 1);
  const protocol::Turn again = protocol::ReadTurn(table.sent.back());
  EXPECT_EQ(again.turnSeatBit, table.ownBit);
  EXPECT_EQ(again.actedSeatBit, table.ownBit);
  EXPECT_TRUE(again.playedCards.empty());
  EXPECT_EQ(again.trickState, protocol::kTrickLead);
  EXPECT_NE(again.optcheck, optcheckBefore) << "a new check byte";
  EXPECT_EQ(table.game.seats()[table.game.clientSeat()].hand.size(), handBefore);

  // The driver has already picked up the new check byte, so this pass is refused for leading and
  // not for being late.
  table.SendPass();
  EXPECT_EQ(protocol::ReadTurn(table.sent.back()).turnSeatBit, table.ownBit) << "a leading seat may not pass";

  // An answer to an earlier prompt changes nothing.
  table.optcheck = optcheckBefore;
  // The driver now holds the first turn's byte, two turns old. The table sends nothing for such an
  // answer, unlike for an illegal play, which reopens the turn.
  const std::size_t beforeStale = table.sent.size();
  table.SendPlay(*ChooseRobotPlay(table.hand, {}));
  EXPECT_EQ(table.sent.size(), beforeStale);

  // A card the seat does not hold is refused too.
  table.optcheck = protocol::ReadTurn(table.sent.back()).optcheck;
  table.SendPlay({cards::PlayType::Single, {cards::MakeCard(99, 3, 1)}});
  EXPECT_EQ(protocol::ReadTurn(table.sent.back()).turnSeatBit, table.ownBit);
  EXPECT_EQ(table.game.seats()[table.game.clientSeat()].hand.size(), handBefore);
}

// Each case runs on a fresh table where the client leads, so one case's fault cannot show up in
// another. A null fault marks a frame that must be taken without complaint.
TEST(TableGame, ReportsEveryClientFrameAgainstTheRulesOrUnasked) {
  struct Case {
    const char* name;
    std::function<void(TableDriver&)> send;
    const char* fault;
  };
  const Case kCases[] = {
      {"a play by the rules", [](TableDriver& t) { t.SendPlay(*ChooseRobotPlay(t.hand, {})); }, nullptr},
      {"a keep-alive", [](TableDriver& t) { t.Send(protocol::MakeKeepAliveFrame(t.ownBit)); }, nullptr},
      {"no play",
       [](TableDriver& t) {
         // The lowest and the highest card of the sorted hand, sent as a pair.
         t.SendPlay({cards::PlayType::Pair, {t.hand.front(), t.hand.back()}});
       },
       "a play the table refuses"},
      {"a pass when leading", [](TableDriver& t) { t.SendPass(); }, "a pass when the seat must lead"},
      {"an earlier turn's check byte",
       [](TableDriver& t) {
         // The driver takes a turn as its own only with a nonzero byte, so counting down does not
         // wrap around: 1 becomes 0.
         --t.optcheck;
         t.SendPlay(*ChooseRobotPlay(t.hand, {}));
       },
       "an answer to an earlier turn"},
      {"a ready in a hand", [](TableDriver& t) { t.Send(protocol::MakeReadyFrame(t.ownBit)); },
       "a ready outside the pause between hands"},
      {"a show-hand answer unasked",
       [](TableDriver& t) { t.Send(protocol::MakeShowHandAnswerFrame({.seatBit = t.ownBit})); },
       "a show-hand answer while no question is open"},
      {"a called card unasked",
       [](TableDriver& t) { t.Send(protocol::MakeCalledCardAnswerFrame({.seatBit = t.ownBit})); },
       "a called card while the seat is not asked to call"},
      {"a command the table does not take",
       [](TableDriver& t) {
         // The table itself sends this command to clients, so one coming from a client has no
         // meaning here.
         CommandFrame closed;
         closed.setCommandCode(CommandCode::TableClosed);
         t.Send(closed);
       },
       "a command the table does not take"},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    TableDriver table = AtOwnTurn(false);
    // Also empties the list, so the faults read after the send belong to this case alone.
    EXPECT_TRUE(table.game.TakeFaults().empty()) << "the way to the turn keeps the rules";
    k.send(table);
    const std::vector<std::string> faults = table.game.TakeFaults();
    if (k.fault) {
      // Compares the whole list, so a second fault from the same frame fails as well.
      EXPECT_EQ(faults, std::vector<std::string>{k.fault});
    } else {
      EXPECT_TRUE(faults.empty());
    }
  }
}

// Closed is not yet the end: the client still has to leave, and its leave counts as expected and
// not as a fault.
TEST(TableGame, AClosedTableWaitsForTheLeave) {
  TableDriver table(3, {.closeAfterHands = 1});
  table.LogIn();
  table.PlayHand();
  ASSERT_EQ(table.game.phase(), TableGame::Phase::Closed);
  table.Send(protocol::MakeLeaveFrame(table.ownBit, table.sent.back().token()));
  EXPECT_EQ(table.game.phase(), TableGame::Phase::Left);
  EXPECT_TRUE(table.game.TakeFaults().empty());
}

// Needs a turn in which the client follows, since a leading seat may not pass.
TEST(TableGame, APassHandsTheTurnToTheNextSeat) {
  TableDriver table = AtOwnTurn(true);
  const int own = SeatOf(table.ownBit);
  table.SendPass();
  const protocol::Turn next = protocol::ReadTurn(table.sent.back());
  EXPECT_EQ(next.actedSeatBit, table.ownBit);
  EXPECT_TRUE(next.playedCards.empty());
  // Turns go round by seat index: after seat 4 comes seat 0.
  EXPECT_EQ(SeatOf(next.turnSeatBit), (own + 1) % kSeats);
}

// Calls Receive on the game directly instead of Send, so the driver keeps its seat and check byte
// from before the lost connection and the answers can be compared with them.
TEST(TableGame, AReconnectLoginResumesOnlyTheRunningSession) {
  TableDriver table = AtOwnTurn(false);
  CommandFrame login;
  ASSERT_TRUE(protocol::MakeLoginFrame(login, "tester", "secret"));
  const protocol::SessionToken token = table.sent.back().token();
  // The session number is carried by the full deal at index 8, behind the welcome and the ready
  // mark.
  const std::uint32_t session = protocol::ReadHandStart(table.sent[kWelcomeFrames + 1]).sessionNumber;

  // The token is right and only the session number is off by one, which must be enough for a
  // refusal.
  protocol::MakeReconnectLogin(login, token, session + 1);
  TableGame::Answer answer = table.game.Receive(kNoSeat, login);
  ASSERT_EQ(answer.out.size(), 1u);
  // The refused client has no seat to address, so the answer goes to whoever sent the login.
  EXPECT_EQ(answer.out[0].seat, kSender);
  EXPECT_EQ(answer.seat, kNoSeat);
  EXPECT_FALSE(protocol::ReadReconnectAnswer(answer.out[0].frame).accepted);

  protocol::MakeReconnectLogin(login, token, session);
  answer = table.game.Receive(kNoSeat, login);
  EXPECT_EQ(answer.seat, table.seat) << "the seat of the name";
  ASSERT_EQ(answer.out.size(), 2u);
  EXPECT_TRUE(protocol::ReadReconnectAnswer(answer.out[0].frame).accepted);
  // The same check byte as before, so an answer the client already had in hand still counts.
  EXPECT_EQ(protocol::ReadTurn(answer.out[1].frame).optcheck, table.optcheck) << "the open turn is sent again";
}

// The table only says how long to wait; the caller measures the time and then calls ActForClient.
// The frames are read straight from its result, and the driver does not observe them.
TEST(TableGame, ActsForAClientThatLetsItsTurnRunOut) {
  TableDriver table = AtOwnTurn(false);
  EXPECT_EQ(table.game.ClientWaitSeconds(), 15);
  const Deliveries frames = table.game.ActForClient();
  ASSERT_FALSE(frames.empty());
  const protocol::Turn turn = protocol::ReadTurn(frames.front().frame);
  EXPECT_EQ(turn.actedSeatBit, table.ownBit);
  EXPECT_FALSE(turn.playedCards.empty()) << "a leading seat plays";
}

// Seven frames follow the settlement: the preparation at 0, the departure at 1, the arrival at 2
// and the four ready marks at 3 to 6.
TEST(TableGame, ARobotLeavesAfterEveryHandAndANewOneTakesItsSeat) {
  TableDriver table(9, {.robotLeavesEvery = 1});
  table.LogIn();
  for (int hand = 0; hand < 2; ++hand) {
    SCOPED_TRACE(hand);
    std::array<std::string, kSeats> before;
    // The departure frame gives a name and the arrival a seat; the names from before the hand
    // connect the two.
    for (int i = 0; i < kSeats; ++i) before[i] = table.game.seats()[i].uid;
    table.PlayHand();
    if (HasFatalFailure()) return;
    const std::vector<CommandFrame> after = table.AfterSettlement();
    ASSERT_EQ(after.size(), 7u);
    ASSERT_EQ(after[1].commandCode(), CommandCode::PlayerDeparture);
    ASSERT_EQ(after[2].commandCode(), CommandCode::PlayerArrival);
    const std::string left = protocol::ReadPlayerDeparture(after[1]).loginName;
    const protocol::PlayerArrival arrival = protocol::ReadPlayerArrival(after[2]);
    const int seat = SeatOf(arrival.arrivingSeatBit);
    EXPECT_NE(seat, table.game.clientSeat()) << "only robots leave";
    EXPECT_EQ(left, before[seat]) << "the newcomer sits where the leaver sat";
    // New robots are numbered past the five seats: robot6 after the first hand, robot7 after the
    // second.
    EXPECT_EQ(arrival.record.uid, "robot" + std::to_string(kSeats + 1 + hand));
    EXPECT_TRUE(arrival.ready);
    EXPECT_EQ(arrival.ownSeatBit, table.ownBit);
    EXPECT_EQ(after[1].token(), after[0].token());
    std::vector<std::string> marked;
    for (std::size_t i = 3; i < after.size(); ++i)
      marked.push_back(protocol::ReadReadyMark(after[i]).loginName);
    // The marks must name the newcomer and no longer the robot it replaced, so the change has to
    // come before the marks are sent.
    EXPECT_NE(std::find(marked.begin(), marked.end(), arrival.record.uid), marked.end());
    EXPECT_EQ(std::find(marked.begin(), marked.end(), left), marked.end());
  }
  table.PlayHand();
  EXPECT_EQ(table.settlement.size(), 5u) << "the new robot plays the next hand";
}

// One hand more than the limit of one used elsewhere, so it also shows that the table stays open
// until the count is reached.
TEST(TableGame, ClosesTheTableAfterTheGivenNumberOfHands) {
  TableDriver table(3, {.closeAfterHands = 2});
  table.LogIn();
  table.PlayHand();
  EXPECT_EQ(table.game.phase(), TableGame::Phase::WaitingReady);
  table.PlayHand();
  if (HasFatalFailure()) return;
  ASSERT_EQ(table.sent.back().commandCode(), CommandCode::TableClosed);
  EXPECT_EQ(protocol::ReadTableClosed(table.sent.back()).noticeGbk,
            "\xC5\xC6\xD7\xC0\xD2\xD1\xB9\xD8\xB1\xD5");
  // The usual preparation and four ready marks, then the closing notice.
  EXPECT_EQ(table.AfterSettlement().size(), 6u) << "settled, prepared and marked as usual before it closes";
  EXPECT_EQ(table.game.phase(), TableGame::Phase::Closed);
  EXPECT_EQ(table.game.handsPlayed(), 2);
  // Sent to the game directly to look at the answer itself: a closed table sends no frame at all
  // for a ready.
  EXPECT_TRUE(table.game.Receive(table.seat, protocol::MakeReadyFrame(table.ownBit)).out.empty())
      << "no hand after the close";
}

}  // namespace
}  // namespace server

namespace server {
namespace {

// Several clients at one table: every frame the table sends, kept per seat.
CommandFrame ChatFrame(std::uint8_t claimedSeatBit, std::uint8_t kind, std::uint8_t target = 0) {
  // The claimed seat bit is free to differ from the sender's real seat. The number 4 is fixed and
  // turns up again in the relay note that the chat test expects.
  return protocol::MakeChatMessageFrame(
      {.seatBit = claimedSeatBit, .kind = kind, .privateTarget = target, .number = 4, .textGbk = "hi"});
}

TEST(SharedTable, ANewNameBetweenHandsTakesARobotsSeatAtOnce) {
  SharedTable table;
  const int first = table.LogIn("first");
  // Read before the second login, which replaces this robot; its name is needed later to check the
  // departure.
  const std::string robot = table.game.seats()[(first + 1) % kSeats].uid;
  // Throws away the opener's own welcome, so that the frames taken later are just those the second
  // login caused.
  table.Take(first);
  const int second = table.LogIn("second");
  ASSERT_NE(second, kNoSeat);
  EXPECT_EQ(second, (first + 1) % kSeats) << "the first robot after the opener";

  const std::vector<CommandFrame> welcome = table.Take(second);
  ASSERT_EQ(welcome.size(), kWelcomeFrames);
  EXPECT_EQ(welcome[6].commandCode(), CommandCode::OwnGoodsList);
  EXPECT_TRUE(protocol::ReadLoginAnswer(welcome[0]).accepted);
  // Clients at one table share its token.
  EXPECT_EQ(welcome[0].token(), table.game.token());
  const protocol::PlayerArrival own = protocol::ReadPlayerArrival(welcome[1]);
  EXPECT_EQ(own.ownSeatBit, 1 << second);
  EXPECT_EQ(own.arrivingSeatBit, 1 << second) << "its own arrival first";
  EXPECT_EQ(own.record.uid, "second");
  EXPECT_FALSE(own.ready);
  // The newcomer sees itself first and the opener last: it sits one seat after the opener, which
  // is the farthest seat going round the table.
  EXPECT_EQ(protocol::ReadPlayerArrival(welcome[5]).record.uid, "first");

  const std::vector<CommandFrame> told = table.Take(first);
  ASSERT_EQ(told.size(), 2u) << "the robot leaves, the newcomer sits down";
  EXPECT_EQ(protocol::ReadPlayerDeparture(told[0]).loginName, robot);
  const protocol::PlayerArrival arrival = protocol::ReadPlayerArrival(told[1]);
  // The same arrival is sent in a version for each receiver, with the receiver's own seat bit and
  // the arriving seat's.
  EXPECT_EQ(arrival.ownSeatBit, 1 << first);
  EXPECT_EQ(arrival.arrivingSeatBit, 1 << second);

  // The hand waits for both readies, then each client gets its own cards.
  table.Send(first, protocol::MakeReadyFrame(1 << first));
  // The robots and the opener are ready, so the second client alone holds up the deal.
  EXPECT_EQ(table.game.phase(), TableGame::Phase::WaitingReady);
  table.Send(second, protocol::MakeReadyFrame(1 << second));
  EXPECT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  std::array<std::vector<std::uint32_t>, 2> dealt;
  for (int k : {0, 1}) {
    const int seat = k == 0 ? first : second;
    const std::vector<CommandFrame> frames = table.Take(seat);
    const auto deal = std::find_if(frames.begin(), frames.end(), [](const CommandFrame& f) {
      return f.commandCode() == CommandCode::HandStart;
    });
    ASSERT_NE(deal, frames.end()) << seat;
    EXPECT_EQ(protocol::ReadHandStart(*deal).seatBit, 1 << seat);
    dealt[k] = protocol::ReadHandStart(*deal).cards;
    // Compares order as well as cards: the deal lists them as the table holds them.
    EXPECT_EQ(Hand(dealt[k].begin(), dealt[k].end()), table.game.seats()[seat].hand);
  }
  EXPECT_NE(dealt[0], dealt[1]);

  // The show-hand question stays open until both answered.
  table.Send(first, protocol::MakeShowHandAnswerFrame({.seatBit = static_cast<std::uint8_t>(1 << first)}));
  // One client's answer must not close the question for the other.
  EXPECT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  table.Send(second, protocol::MakeShowHandAnswerFrame({.seatBit = static_cast<std::uint8_t>(1 << second)}));
  EXPECT_NE(table.game.phase(), TableGame::Phase::ShowHand);
  EXPECT_TRUE(table.game.TakeFaults().empty());
}

TEST(SharedTable, ANewNameDuringAHandWaitsForTheNextOne) {
  // Dealing at the login puts the first hand under way before the second client appears.
  SharedTable table({.dealAtLogin = true});
  const int first = table.LogIn("first");
  ASSERT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  const int second = table.LogIn("second");
  // The seat is promised at once, though a robot keeps playing it until the hand is settled.
  ASSERT_NE(second, kNoSeat);
  EXPECT_TRUE(table.game.seats()[second].robot) << "a robot plays the seat's hand";
  EXPECT_TRUE(table.Codes(second).empty()) << "no answer before its seat is free";

  table.RunHand();
  if (HasFatalFailure()) return;
  // RunHand stops when the table waits for readies, and by then the seat has changed hands.
  EXPECT_FALSE(table.game.seats()[second].robot);
  const std::vector<CommandCode> codes = table.Codes(second);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), CommandCode::Login);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CommandCode::Settlement), 0) << "none of the robot's hand";
  // With the deal at the login the newcomer counts as ready; the next hand waits for the opener.
  EXPECT_EQ(table.game.phase(), TableGame::Phase::WaitingReady);
  table.Take(first);
  // A single ready is enough for the deal, which shows that the newcomer was already counted as
  // ready.
  table.Send(first, protocol::MakeReadyFrame(1 << first));
  EXPECT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  for (int seat : {first, second}) {
    const std::vector<CommandCode> dealt = table.Codes(seat);
    EXPECT_NE(std::find(dealt.begin(), dealt.end(), CommandCode::HandStart), dealt.end()) << seat;
  }
}

// The table has no countdown of its own between hands; when the shell acts for the clients there,
// every client not yet ready is marked ready (once) and the next hand is dealt.
TEST(SharedTable, ActingForTheClientsBetweenHandsReadiesThoseNotReadyAndDeals) {
  SharedTable table;
  const int first = table.LogIn("first");
  const int second = table.LogIn("second");
  EXPECT_TRUE(table.game.AwaitsReady());
  table.Send(first, protocol::MakeReadyFrame(static_cast<std::uint8_t>(1 << first)));
  EXPECT_TRUE(table.game.AwaitsReady()) << "the second is not ready yet";
  // Removes the first client's own ready mark, so the marks read below come from ActForClient
  // alone.
  table.Take(first);

  // The inner call returns deliveries, and this overload of Take files them by seat; the overload
  // with a seat number empties that seat's list.
  table.Take(table.game.ActForClient());
  EXPECT_FALSE(table.game.AwaitsReady());
  EXPECT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  std::vector<std::string> marked;
  bool dealt = false;
  for (const CommandFrame& frame : table.Take(first)) {
    if (frame.commandCode() == CommandCode::ReadyMark) marked.push_back(protocol::ReadReadyMark(frame).loginName);
    dealt = dealt || frame.commandCode() == CommandCode::HandStart;
  }
  // The first client was ready already and must not be marked a second time.
  EXPECT_EQ(marked, std::vector<std::string>{"second"});
  EXPECT_TRUE(dealt);
  EXPECT_TRUE(table.game.TakeFaults().empty());

  table.RunHand();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(table.game.AwaitsReady()) << "settled: both are asked again";
  // Drops the frames of the finished hand, including the robots' ready marks that follow a
  // settlement.
  table.Take(second);
  table.Take(table.game.ActForClient());
  EXPECT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  const std::vector<CommandCode> codes = table.Codes(second);
  // Neither client said it was ready this time, so both are marked, and each mark reaches the
  // second client too.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CommandCode::ReadyMark), 2);
}

TEST(SharedTable, SeatsASeatedNameAgainAndRefusesAFullTable) {
  SharedTable table;
  std::vector<int> seats;
  for (const char* name : {"a", "b", "c", "d", "e"}) seats.push_back(table.LogIn(name));
  std::vector<int> sorted = seats;
  std::sort(sorted.begin(), sorted.end());
  // Sorted because the opener's seat, and so the order in which seats are filled, is not what this
  // test is about.
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(table.LogIn("f"), kNoSeat);
  // A refused login gets no seat, so its answer is filed under the kNoSeat it was sent with.
  ASSERT_EQ(table.received[kNoSeat].size(), 1u);
  EXPECT_FALSE(protocol::ReadLoginAnswer(table.received[kNoSeat].front()).accepted);

  // Empties the list, so that the count below covers the second welcome alone.
  table.Take(seats[2]);
  // The login is sent without a seat, as from a new connection, and the name alone leads back to
  // the seat even though the table is full.
  EXPECT_EQ(table.LogIn("c"), seats[2]) << "a seated name keeps its seat";
  EXPECT_EQ(table.Take(seats[2]).size(), kWelcomeFrames) << "welcomed again";
  EXPECT_EQ(table.game.HumanSeats().size(), 5u);
}

TEST(SharedTable, ALeavingClientLeavesItsSeatToARobotAndTheLastLeaveEndsTheTable) {
  SharedTable table({.dealAtLogin = true});
  const int first = table.LogIn("first");
  const int second = table.LogIn("second");
  // The second client joined during the first hand and gets its seat only when that hand is
  // settled.
  table.RunHand();
  if (HasFatalFailure()) return;
  // With the deal at the login the second client already counts as ready, so this one starts the
  // hand.
  table.Send(first, protocol::MakeReadyFrame(1 << first));
  ASSERT_EQ(table.game.phase(), TableGame::Phase::ShowHand);
  table.Take(first);

  // The leave in the middle of the show-hand question: a robot answers for the seat.
  const protocol::SessionToken token = table.game.token();
  EXPECT_EQ(table.Send(second, protocol::MakeLeaveFrame(1 << second, token)), kNoSeat);
  EXPECT_EQ(table.game.TakeNotes(), std::vector<std::string>{"client left"});
  EXPECT_TRUE(table.game.seats()[second].robot);
  const std::vector<CommandFrame> told = table.Take(first);
  // The departure and the robot's arrival come first; more frames may follow, hence the lower
  // bound.
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(protocol::ReadPlayerDeparture(told[0]).loginName, "second");
  EXPECT_EQ(protocol::ReadPlayerArrival(told[1]).arrivingSeatBit, 1 << second);
  EXPECT_TRUE(protocol::ReadPlayerArrival(told[1]).ready);
  // The robot has answered for the empty seat, so the question now stays open for the first client
  // alone.
  EXPECT_EQ(table.game.phase(), TableGame::Phase::ShowHand) << "the first client still owes its answer";

  // No client remains after this leave, and the table ends in the middle of a hand instead of
  // letting the robots play on.
  table.Send(first, protocol::MakeLeaveFrame(1 << first, token));
  EXPECT_EQ(table.game.phase(), TableGame::Phase::Left);
}

TEST(SharedTable, RelaysEveryChatLineToEverySeatedClientAsTheSendersOwn) {
  SharedTable table({.dealAtLogin = true});
  const int first = table.LogIn("first");
  const int waiting = table.LogIn("second");  // takes its seat from the next hand
  table.Take(first);

  struct Case {
    const char* name;
    CommandFrame frame;
    const char* fault;
  };
  // Has the same kind 9 as the last case below, which is refused. The sub-code alone makes the
  // difference: such a frame is relayed without a check of its kind.
  CommandFrame plugin = ChatFrame(0, 9);
  plugin.setU32be(236, 260);  // a props plug-in frame's sub-code: its own format
  const Case kCases[] = {
      {"a typed line claiming another seat", ChatFrame(1 << ((first + 2) % kSeats), 0), nullptr},
      {"a private emoticon", ChatFrame(1 << first, protocol::kChatEmoticon, 1 << waiting), nullptr},
      {"a plug-in frame", plugin, nullptr},
      {"kind 4", ChatFrame(1 << first, 4), "a chat kind outside 0..3"},
      {"kind 9", ChatFrame(1 << first, 9), "a chat kind outside 0..3"},
  };
  // The cases share one table, which works because each pass empties the frames, faults and notes
  // it caused.
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    table.Send(first, k.frame);
    const std::vector<CommandFrame> relayed = table.Take(first);
    EXPECT_TRUE(table.Take(waiting).empty()) << "a client waiting for its seat gets no chat";
    const std::vector<std::string> faults = table.game.TakeFaults();
    const std::vector<std::string> notes = table.game.TakeNotes();
    if (k.fault) {
      EXPECT_EQ(faults, std::vector<std::string>{k.fault});
      EXPECT_TRUE(relayed.empty());
      EXPECT_TRUE(notes.empty());
      continue;
    }
    EXPECT_TRUE(faults.empty());
    ASSERT_EQ(relayed.size(), 1u);
    // The relayed frame is the sent one with the seat bits set to the real sender, so a claimed
    // seat, right or wrong, has no effect.
    CommandFrame expected = k.frame;
    expected.setSeatBits(1 << first);
    EXPECT_EQ(relayed[0], expected);
    const protocol::ChatMessage line = protocol::ReadChatMessage(k.frame);
    // The note repeats kind and target as sent and lists the seats reached. Here that is the
    // sender alone, even for the emoticon aimed at the waiting seat.
    EXPECT_EQ(notes, std::vector<std::string>{"chat relayed: seat " + std::to_string(first) + " kind " +
                                              std::to_string(line.kind) + " target " +
                                              std::to_string(line.privateTarget) + " number 4 to seats " +
                                              std::to_string(first)});
  }

  // Once seated, the second client gets every line, its own too.
  table.RunHand();
  if (HasFatalFailure()) return;
  table.Take(first);
  table.Take(waiting);
  // Claims no seat at all; the table knows the sender by its connection's seat.
  table.Send(waiting, ChatFrame(0, 0));
  EXPECT_EQ(table.Take(first).size(), 1u);
  EXPECT_EQ(table.Take(waiting).size(), 1u);
}

TEST(SharedTable, TakesThePropsAndTournamentCommandsWithoutAnswerAndNothingBeforeTheLogin) {
  SharedTable table;
  CommandFrame side;
  side.setCommandCode(CommandCode::ServerTime);
  table.Send(kNoSeat, side);
  // Reading the faults also clears them, so the checks after the login start from an empty list.
  EXPECT_EQ(table.game.TakeFaults(), std::vector<std::string>{"a command from a client without a seat"});
  const int seat = table.LogIn("first");
  table.Take(seat);
  for (const CommandCode code : {CommandCode::PropMessage, CommandCode::MatchSignUp, CommandCode::MatchRanking,
                                 CommandCode::ServerTime}) {
    side.setCommandCode(code);
    // The seat in the answer must not change, or the client would lose its place through a command
    // the table merely ignores.
    EXPECT_EQ(table.Send(seat, side), seat);
    EXPECT_TRUE(table.game.TakeFaults().empty()) << static_cast<int>(code);
  }
  // The list was emptied after the login, so a single frame sent in answer to one of the four
  // commands would show here.
  EXPECT_TRUE(table.received[seat].empty());
}

}  // namespace
}  // namespace server
