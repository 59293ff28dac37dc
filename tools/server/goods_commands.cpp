// The goods and prize commands of the clients: stake and purchase orders, the prize state and the
// ranking; and what a hand's stakes bring at its settlement.
#include <algorithm>
#include <limits>
#include <string>

#include "protocol/goods_messages.h"
#include "server/table_game.h"

namespace server {
namespace {

// "金币变化：%d" in GBK: the notice of a change of the own gold, the client puts in the amount.
constexpr const char* kGoldNoticeGbk = "\xbd\xf0\xb1\xd2\xb1\xe4\xbb\xaf\xa3\xba%d";
// The fault text in GoodsOrder spells this limit out as 32767, so the two must change together.
constexpr std::int32_t kMaxStake = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t kMaxPurchase = 1000;

}  // namespace

// One entry with the number the seat owns now; the entry is sent even when that number is 0.
Deliveries TableGame::GoodsListFor(int seat) const {
  return {{seat, protocol::MakeOwnGoodsListFrame(
                     {.entries = {{.id = protocol::kCigarettes, .count = seats_[seat].cigarettes}}})}};
}

// Every check comes before the first change, so an order that ends in a fault leaves stake,
// cigarettes and gold as they were. A stake is only noted here and is taken in SettleStakes, while
// a purchase takes effect at once.
Deliveries TableGame::GoodsOrder(int& seat, const protocol::CommandFrame& frame) {
  const protocol::GoodsCommand order = protocol::ReadGoodsCommand(frame);
  if (order.goodsId != protocol::kCigarettes) return Fault("an order for goods other than cigarettes");
  SeatState& s = seats_[seat];
  const std::string who = "seat " + std::to_string(seat) + " count " + std::to_string(order.count);
  if (order.kind == protocol::kGoodsStake) {
    // The stake is not compared with the cigarettes owned, because SettleStakes bounds it hand by
    // hand. A stake of 0 is valid and ends the staking.
    if (order.count < 0 || order.count > kMaxStake) return Fault("a stake outside 0..32767");
    s.stake = order.count;
    notes_.push_back("stake set: " + who);
    return {};
  }
  if (order.kind != protocol::kGoodsPurchase) return Fault("a goods order neither stake nor purchase");
  if (order.count < 1 || order.count > kMaxPurchase) return Fault("a purchase outside 1..1000");
  // The count is widened first, so the product is computed in 64 bits.
  const std::int64_t cost = std::int64_t{order.count} * kCigarettePrice;
  if (cost > s.gold) return Fault("a purchase beyond the seat's gold");
  // The sum is formed in 64 bits and stops at the 32-bit maximum instead of overflowing.
  s.cigarettes = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::int64_t{s.cigarettes} + order.count, std::numeric_limits<std::int32_t>::max()));
  // The frame carries the new total, not the number bought: a seat with 10 cigarettes that buys 5
  // is sent 15.
  Deliveries out{{seat, protocol::MakeGoodsChangeFrame({.id = protocol::kCigarettes, .count = s.cigarettes})}};
  Append(out, GoldChanged(seat, -cost));
  notes_.push_back("purchase: " + who + " cost " + std::to_string(cost));
  return out;
}

Deliveries TableGame::PrizeRankingRequest(int& seat, const protocol::CommandFrame& frame) {
  return {{seat, prizes_.Ranking(protocol::ReadRequestedPrizeRankKey(frame))}};
}

Deliveries TableGame::PrizeChipInfo(int& seat, const protocol::CommandFrame&) {
  return {{seat, prizes_.PoolFrame()}};
}

// The amount is signed: a purchase passes its cost as a negative number, a prize draw a positive
// one. The seat itself gets the notice text, the other human seats the uid of the seat whose gold
// changed.
Deliveries TableGame::GoldChanged(int seat, std::int64_t amount) {
  SeatState& s = seats_[seat];
  s.gold = std::max<std::int64_t>(0, s.gold + amount);
  Deliveries out{{seat, protocol::MakeGoldChangeFrame(protocol::CommandCode::OwnGoldChange,
                                                      {.amount = static_cast<double>(amount), .noticeGbk = kGoldNoticeGbk})}};
  for (int other : HumanSeats()) {
    if (other == seat) continue;
    out.push_back({other, protocol::MakeGoldChangeFrame(protocol::CommandCode::OtherGoldChange,
                                                        {.amount = static_cast<double>(amount), .userIdGbk = s.uid})});
  }
  return out;
}

// With a stake of 10 and 4 cigarettes owned, 4 are taken and the stake stays 10; at the next hand
// the seat owns none and is passed over.
Deliveries TableGame::SettleStakes(int winner) {
  Deliveries out;
  bool staked = false;
  for (int seat : HumanSeats()) {
    SeatState& s = seats_[seat];
    // The stake holds for every hand until the client changes it; the cigarettes owned bound it.
    const std::int32_t used = std::min(s.stake, s.cigarettes);
    if (used <= 0) continue;
    staked = true;
    s.cigarettes -= used;
    // The stake enters the pool before the draw below, so a winner also plays for its own stake.
    prizes_.TakeStake(used);
    out.push_back({seat, protocol::MakeGoodsChangeFrame({.id = protocol::kCigarettes, .count = s.cigarettes})});
    notes_.push_back("stake taken: seat " + std::to_string(seat) + " count " + std::to_string(used));
    // The other seats' stakes stay in the pool; only the winner of the hand draws.
    if (seat != winner) continue;
    const std::optional<PrizeDesk::Draw> draw = prizes_.DrawFor(random_, used, s.nameGbk, clock_());
    if (!draw) continue;
    // Draws won; the amount; the cigarettes staked; no jade.
    const std::string result =
        std::to_string(draw->won) + ";" + std::to_string(draw->amount) + ";" + std::to_string(used) + ";0";
    out.push_back({seat, protocol::MakePrizeChipFrame(static_cast<std::uint16_t>(protocol::PrizeChipType::DrawResult),
                                                      result)});
    Append(out, GoldChanged(seat, draw->amount));
    notes_.push_back("prize draw: seat " + std::to_string(seat) + " amount " + std::to_string(draw->amount));
  }
  // Sent once after the loop, so the frame shows the pool with all stakes in and any prize paid
  // out. A hand without stakes sends nothing.
  if (staked) Append(out, ToHumans({prizes_.PoolFrame()}));
  return out;
}

}  // namespace server
