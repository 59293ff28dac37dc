// The test server's goods and prizes through frames: the goods a seated client owns, stake and
// purchase orders, the pool, the draws a staked winner gets at the settlement, and the ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "protocol/goods_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "server/prize_desk.h"
#include "tools/shared_table.h"

namespace server {
namespace {

using protocol::CommandCode;
using protocol::CommandFrame;

// The one time these tests run at. It is below 2'147'483'647, so the casts to int32_t that compare
// it with a record's time keep its value.
constexpr std::uint32_t kNow = 1'700'000'000;

// Copies the matching frames in the order they came, so an index into the result also checks the
// order of sending. No match gives an empty list, which the tests use to show that nothing was
// sent.
std::vector<CommandFrame> OfCode(const std::vector<CommandFrame>& frames, CommandCode code) {
  std::vector<CommandFrame> found;
  std::copy_if(frames.begin(), frames.end(), std::back_inserter(found),
               [code](const CommandFrame& f) { return f.commandCode() == code; });
  return found;
}

// Searches from the back, so the newest pool frame counts when several came. Draw results travel
// under the same command code and are passed over by their type, as are frames that do not read.
// Without a pool frame the result is empty.
std::optional<protocol::PrizeChip> PoolOf(const std::vector<CommandFrame>& frames) {
  const std::vector<CommandFrame> chips = OfCode(frames, CommandCode::PrizeChip);
  for (auto chip = chips.rbegin(); chip != chips.rend(); ++chip) {
    const auto read = protocol::ReadPrizeChip(*chip);
    if (read && read->type == static_cast<std::uint16_t>(protocol::PrizeChipType::Pool)) return read;
  }
  return std::nullopt;
}

// Two clients at a table whose clock reads kNow.
struct GoodsTable : SharedTable {
  // The clock is set before the clients log in, so no step of the login sees another time. The
  // tests that play hands pass 100 as drawPercent, which leaves no chance in whether a staked
  // winner draws.
  explicit GoodsTable(int drawPercent = 0) : SharedTable({.drawPercent = drawPercent}) {
    game.SetClock([] { return kNow; });
    first = LogIn("first");
    second = LogIn("second");
  }
  // Sends one goods order and returns the faults followed by the notes it left. A refused order
  // shows up as a fault and an accepted one as a note, so a caller can check both in the same way.
  // The notes are consumed here and a later TakeNotes does not show them again.
  std::vector<std::string> Order(int seat, std::uint8_t kind, std::int32_t id, std::int32_t count) {
    Send(seat, protocol::MakeGoodsCommand({kind, id, count}));
    std::vector<std::string> lines = game.TakeFaults();
    for (std::string& note : game.TakeNotes()) lines.push_back(std::move(note));
    return lines;
  }
  int first = kNoSeat;
  int second = kNoSeat;
};

TEST(ServerGoods, ASeatedClientLearnsItsGoodsAndAsksForThePoolAndTheRanking) {
  GoodsTable table;
  for (int seat : {table.first, table.second}) {
    // Take hands over what the seat received and starts it afresh. The login frames are gone after
    // this loop, so the later Take calls hold nothing but the answers to the two requests.
    const std::vector<CommandFrame> lists = OfCode(table.Take(seat), CommandCode::OwnGoodsList);
    ASSERT_EQ(lists.size(), 1u) << seat;
    EXPECT_EQ(protocol::ReadOwnGoodsList(lists[0]).entries,
              (std::vector<protocol::OwnedGoodsEntry>{{.id = 3, .count = kStartingCigarettes}}));
  }
  table.Send(table.first, protocol::MakePrizeChipInfoRequest());
  table.Send(table.first, protocol::MakePrizeRankingRequest(0));
  const std::vector<CommandFrame> answers = table.Take(table.first);
  // The answers come in the order of the requests, the pool first and the ranking second, and
  // answers[1] below relies on it.
  ASSERT_EQ(answers.size(), 2u);
  const std::optional<protocol::PrizeChip> pool = PoolOf(answers);
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->number, kStartingPool);
  const auto ranking = protocol::ReadPrizeRanking(answers[1]);
  ASSERT_TRUE(ranking);
  EXPECT_TRUE(ranking->records.empty()) << "no draw yet";
  EXPECT_TRUE(table.Take(table.second).empty()) << "answers go to the asker only";
}

// Each case gets a table of its own, so the gold and cigarettes of one order never carry over to
// the next. The checks go from the returned line to the seat's state and then to the frames both
// clients receive.
TEST(ServerGoods, OrdersAreTakenWithinTheirBoundsAndAPurchaseIsPaidInGold) {
  struct Case {
    const char* what;
    std::uint8_t kind;
    std::int32_t id;
    std::int32_t count;
    // Compared as a prefix, because the note of an accepted order goes on with details such as the
    // seat and the count.
    std::string line;            // the fault or the note
    std::int32_t cigarettes;     // the buyer's after the order
    std::int64_t gold;
  };
  const std::string seat = "seat ";
  // Five cigarettes cost 1000 gold, so one costs 200. 500 of them use up the starting gold
  // exactly, which makes it 100'000, and 501 would cost 100'200. That count still lies within
  // 1..1000, so it is the gold and not the count that refuses it.
  const Case cases[] = {
      {"a stake", protocol::kGoodsStake, 3, 4, "stake set: ", kStartingCigarettes, kStartingGold},
      {"no stake", protocol::kGoodsStake, 3, 0, "stake set: ", kStartingCigarettes, kStartingGold},
      {"a negative stake", protocol::kGoodsStake, 3, -1, "a stake outside 0..32767", kStartingCigarettes, kStartingGold},
      {"a purchase", protocol::kGoodsPurchase, 3, 5, "purchase: ", kStartingCigarettes + 5, kStartingGold - 1000},
      {"all the gold buys", protocol::kGoodsPurchase, 3, 500, "purchase: ", kStartingCigarettes + 500, 0},
      {"beyond the gold", protocol::kGoodsPurchase, 3, 501, "a purchase beyond the seat's gold", kStartingCigarettes,
       kStartingGold},
      {"nothing bought", protocol::kGoodsPurchase, 3, 0, "a purchase outside 1..1000", kStartingCigarettes, kStartingGold},
      {"other goods", protocol::kGoodsPurchase, 4, 1, "an order for goods other than cigarettes", kStartingCigarettes,
       kStartingGold},
      {"another kind", 7, 3, 1, "a goods order neither stake nor purchase", kStartingCigarettes, kStartingGold},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GoodsTable table;
    // Both seats are emptied of their login frames, or the counts of own and other below would
    // include them.
    table.Take(table.first);
    table.Take(table.second);
    const std::vector<std::string> lines = table.Order(table.first, k.kind, k.id, k.count);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, k.line.size()), k.line);
    const SeatState& buyer = table.game.seats()[table.first];
    EXPECT_EQ(buyer.cigarettes, k.cigarettes);
    EXPECT_EQ(buyer.gold, k.gold);

    const std::vector<CommandFrame> own = table.Take(table.first);
    const std::vector<CommandFrame> other = table.Take(table.second);
    // A purchase is recognised by the changed cigarette count. Stakes and refused orders leave it
    // alone, and for those neither client may receive a frame.
    const bool bought = k.cigarettes != kStartingCigarettes;
    ASSERT_EQ(own.size(), bought ? 2u : 0u) << "a stake is answered at the settlement";
    ASSERT_EQ(other.size(), bought ? 1u : 0u);
    if (!bought) continue;
    EXPECT_EQ(lines[0], "purchase: seat " + std::to_string(table.first) + " count " + std::to_string(k.count) +
                            " cost " + std::to_string(k.count * kCigarettePrice));
    // The goods frame carries the new total, the gold frame the signed difference. For 5
    // cigarettes that is a count of kStartingCigarettes + 5 and an amount of -1000.
    EXPECT_EQ(protocol::ReadGoodsChange(own[0]), (protocol::OwnedGoodsEntry{.id = 3, .count = k.cigarettes}));
    ASSERT_EQ(own[1].commandCode(), CommandCode::OwnGoldChange);
    const protocol::GoldChange paid = protocol::ReadGoldChange(own[1]);
    EXPECT_EQ(paid.amount, -static_cast<double>(k.count * kCigarettePrice));
    EXPECT_NE(paid.noticeGbk.find("%d"), std::string::npos) << "the client puts the amount into the notice";
    // The other client hears of the gold alone, with the buyer's user id to tell whose it is. The
    // bought goods are not announced to it.
    ASSERT_EQ(other[0].commandCode(), CommandCode::OtherGoldChange);
    EXPECT_EQ(protocol::ReadGoldChange(other[0]).amount, paid.amount);
    EXPECT_EQ(protocol::ReadGoldChange(other[0]).userIdGbk, "first");
  }
}

// Plays hands until one of the clients wins with cigarettes staked on the hand, or ten hands.
struct StakedWin {
  int winner = kNoSeat;
  // The pool as last announced before the winning hand. It stays at the starting pool when the
  // first hand is already the one.
  std::int64_t poolBefore = kStartingPool;
  std::array<std::int32_t, kSeats> staked{};  // the cigarettes each seat lost to the winning hand
};
// Returns in the middle of the winning hand's bookkeeping: that hand's frames and notes are left
// untaken for the caller to examine, while those of the hands before it are thrown away. After ten
// hands without such a win, winner is still kNoSeat and the caller has to check for it.
StakedWin PlayUntilAStakedClientWins(GoodsTable& table) {
  StakedWin win;
  for (int hand = 0; hand < 10; ++hand) {
    std::array<std::int32_t, kSeats> before{};
    // Has to be read before the hand is played, because the settlement takes the stakes. The
    // difference afterwards is what a seat really staked, which can be less than it ordered.
    for (int seat = 0; seat < kSeats; ++seat) before[seat] = table.game.seats()[seat].cigarettes;
    for (int seat : {table.first, table.second}) table.Send(seat, protocol::MakeReadyFrame(1 << seat));
    table.RunHand();
    for (int seat = 0; seat < kSeats; ++seat) win.staked[seat] = before[seat] - table.game.seats()[seat].cigarettes;
    // Looks into received without Take, so the frames are still there for the caller when this
    // hand is the one.
    for (const CommandFrame& frame : OfCode(table.received[table.first], CommandCode::Settlement)) {
      const protocol::SettlementPart part = protocol::ReadSettlementPart(frame);
      // Turns the seat bit back into a seat number, the reverse of the shift used for the ready
      // frame: seat 2 has bit 4, and 4 has two trailing zeros.
      const int seat = std::countr_zero(part.seatBit);
      // A winning robot does not count, nor does a client that had nothing staked. The latter
      // happens to a client that staked all it owned in an earlier hand and has none left.
      if (part.outcome != protocol::kSeatWon || table.game.seats()[seat].robot || win.staked[seat] == 0) continue;
      win.winner = seat;
      return win;
    }
    // Reached only when the hand had no staked client as its winner, so its final pool is the
    // starting point of the next hand. A hand without a pool frame leaves the earlier value
    // standing.
    if (const auto pool = PoolOf(table.received[table.first])) win.poolBefore = static_cast<std::int64_t>(pool->number);
    table.Take(table.first);
    table.Take(table.second);
    table.game.TakeNotes();
  }
  return win;
}

TEST(ServerGoods, StakesFeedThePoolAndAStakedWinnerDrawsFromIt) {
  GoodsTable table(100);
  // The first stakes one of its cigarettes a hand, the second more than it owns: it stakes all it has.
  table.Order(table.first, protocol::kGoodsStake, 3, 1);
  // Each order is sent once and stands for the hands that follow. The count of 50 is accepted
  // although the seat owns fewer; the limit is applied when the stake is taken.
  table.Order(table.second, protocol::kGoodsStake, 3, 50);
  const StakedWin win = PlayUntilAStakedClientWins(table);
  ASSERT_NE(win.winner, kNoSeat) << "no client won a staked hand";
  const int winner = win.winner;
  // Either client may win, so what follows is worked out by role and not by a fixed seat.
  const int loser = winner == table.first ? table.second : table.first;
  const SeatState& won = table.game.seats()[winner];
  const std::vector<CommandFrame> toWinner = table.Take(winner);
  const std::vector<CommandFrame> toLoser = table.Take(loser);
  EXPECT_EQ(win.staked[winner], winner == table.first ? 1 : kStartingCigarettes) << "the second stakes all it owns";

  // The stake is taken from the staked clients, each told its new count.
  const std::vector<CommandFrame> change = OfCode(toWinner, CommandCode::GoodsChange);
  // If the first hand was the winning one, login frames are still among toWinner. Picking frames
  // by code keeps them out of this count.
  ASSERT_EQ(change.size(), 1u);
  EXPECT_EQ(protocol::ReadGoodsChange(change[0]).count, won.cigarettes);
  EXPECT_EQ(OfCode(toLoser, CommandCode::GoodsChange).size(), win.staked[loser] > 0 ? 1u : 0u);

  // Every staked cigarette of the winner drew: the amount reaches its gold and the others hear of it.
  const std::vector<CommandFrame> chips = OfCode(toWinner, CommandCode::PrizeChip);
  ASSERT_EQ(chips.size(), 2u) << "the draw, then the pool";
  const std::optional<protocol::PrizeChip> draw = protocol::ReadPrizeChip(chips[0]);
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->type, static_cast<std::uint16_t>(protocol::PrizeChipType::DrawResult));
  // One cigarette draws from one to five times kLeastDraw, and the draws of a hand are added up in
  // a single frame. Three staked cigarettes would give from 3 to 15 times kLeastDraw.
  EXPECT_GE(draw->number, win.staked[winner] * static_cast<double>(kLeastDraw));
  EXPECT_LE(draw->number, win.staked[winner] * 5.0 * static_cast<double>(kLeastDraw));
  EXPECT_EQ(draw->jadeCount, 0);
  const std::vector<CommandFrame> ownGold = OfCode(toWinner, CommandCode::OwnGoldChange);
  ASSERT_EQ(ownGold.size(), 1u);
  EXPECT_EQ(protocol::ReadGoldChange(ownGold[0]).amount, draw->number);
  const std::vector<CommandFrame> otherGold = OfCode(toLoser, CommandCode::OtherGoldChange);
  ASSERT_EQ(otherGold.size(), 1u);
  EXPECT_EQ(protocol::ReadGoldChange(otherGold[0]).userIdGbk, won.uid);

  // The pool grows by the stakes' price and pays the draw; every client is told.
  const double pool =
      static_cast<double>(win.poolBefore + (win.staked[table.first] + win.staked[table.second]) * kCigarettePrice) -
      draw->number;
  EXPECT_EQ(PoolOf(toWinner)->number, pool);
  EXPECT_EQ(PoolOf(toLoser)->number, pool);
  EXPECT_EQ(table.game.prizePool(), static_cast<std::int64_t>(pool));
  // The draw's note is still here because the helper returned before it emptied the notes of the
  // winning hand.
  const std::vector<std::string> notes = table.game.TakeNotes();
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "prize draw: seat " + std::to_string(winner) + " amount " +
                          std::to_string(static_cast<std::int64_t>(draw->number))),
            notes.end());

  // The draw enters the ranking under the winner's name.
  table.Send(loser, protocol::MakePrizeRankingRequest(0));
  const auto ranking = protocol::ReadPrizeRanking(table.Take(loser).at(0));
  ASSERT_TRUE(ranking);
  ASSERT_FALSE(ranking->records.empty());
  // The ranking lists the oldest record first, so the draw just made is the last one.
  const protocol::PrizeRankRecord& last = ranking->records.back();
  EXPECT_EQ(last.nicknameGbk, won.nameGbk);
  EXPECT_EQ(last.gold, static_cast<std::int32_t>(draw->number));
  EXPECT_EQ(last.cigarettes, win.staked[winner]);
  EXPECT_EQ(last.time, static_cast<std::int32_t>(kNow));
}

// The draw percentage is 100 here too, so the missing prize frames come from the missing stake and
// not from chance. The check for a settlement frame makes sure that a hand was really settled
// before the absence of the others is read as a result.
TEST(ServerGoods, WithoutAStakeTheSettlementSaysNothingOfGoods) {
  GoodsTable table(100);
  table.Take(table.first);
  table.Take(table.second);
  for (int seat : {table.first, table.second}) table.Send(seat, protocol::MakeReadyFrame(1 << seat));
  table.RunHand();
  for (int seat : {table.first, table.second}) {
    const std::vector<CommandFrame> frames = table.Take(seat);
    ASSERT_FALSE(OfCode(frames, CommandCode::Settlement).empty());
    EXPECT_TRUE(OfCode(frames, CommandCode::GoodsChange).empty());
    EXPECT_TRUE(OfCode(frames, CommandCode::PrizeChip).empty());
  }
}

TEST(PrizeDesk, DrawsPayFromThePoolOnlyWhatItHolds) {
  // A fixed seed makes the draws the same in each run.
  std::mt19937 random(3);
  PrizeDesk never(0);
  // A draw that does not come off gives an empty result and leaves the pool as it was.
  EXPECT_FALSE(never.DrawFor(random, 5, "n", kNow));
  EXPECT_EQ(never.pool(), kStartingPool);

  PrizeDesk always(100);
  // Fifty draws ask for more than the pool holds: it pays what it holds, and then nothing.
  const std::optional<PrizeDesk::Draw> all = always.DrawFor(random, 50, "n", kNow);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->amount, kStartingPool);
  EXPECT_EQ(always.pool(), 0);
  // Four cigarettes bring 800 gold into the emptied pool, which is still less than the smallest
  // draw. The desk then refuses the draw and does not pay out the remainder.
  always.TakeStake(4);
  EXPECT_EQ(always.pool(), 4 * kCigarettePrice);
  EXPECT_FALSE(always.DrawFor(random, 1, "n", kNow)) << "a pool below the least draw pays none";
}

TEST(PrizeDesk, TheRankingGivesTheRecordsAboveTheKeyOldestFirstAsFarAsTheFrameHolds) {
  std::mt19937 random(3);
  PrizeDesk desk(100);
  for (int k = 0; k < 6; ++k) {
    // Puts 200'000 gold into the pool before each draw, so none fails for want of gold and six
    // records with the keys 1 to 6 come about.
    desk.TakeStake(1000);
    ASSERT_TRUE(desk.DrawFor(random, 1, "p" + std::to_string(k), kNow + k));
  }
  struct Case {
    // The key is exclusive: the answer starts with the record after it. A reader pages by sending
    // the last key it got, so 0 gives 1 to 4 with more to come, and 4 then gives 5 and 6 with
    // nothing left.
    std::uint32_t key;
    std::vector<std::int32_t> keys;
    bool more;
  };
  // A record without goods takes 56 bytes: four fit.
  for (const Case& k : {Case{0, {1, 2, 3, 4}, true}, Case{4, {5, 6}, false}, Case{1, {2, 3, 4, 5}, true},
                        Case{6, {}, false}}) {
    SCOPED_TRACE(k.key);
    const auto message = protocol::ReadPrizeRanking(desk.Ranking(k.key));
    ASSERT_TRUE(message);
    std::vector<std::int32_t> keys;
    for (const protocol::PrizeRankRecord& record : message->records) keys.push_back(record.key);
    EXPECT_EQ(keys, k.keys);
    EXPECT_EQ(message->more, k.more);
  }
  // Record k was drawn under the name "p" and k at kNow + k, so the oldest has the name p0 and the
  // unchanged time.
  const auto first = protocol::ReadPrizeRanking(desk.Ranking(0))->records.at(0);
  EXPECT_EQ(first.nicknameGbk, "p0");
  EXPECT_EQ(first.time, static_cast<std::int32_t>(kNow));
  EXPECT_NE(first.kind, protocol::kNeverInSlots);
}

}  // namespace
}  // namespace server
