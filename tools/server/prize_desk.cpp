/*
 * Keeps the prize pool and the record of the draws paid from it. Stakes raise the pool, and
 * DrawFor lowers it and adds a record with the next key. Those rising keys let Ranking hand the
 * records out in portions.
 */
#include "server/prize_desk.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

// "奖池抽奖" in GBK: the award of a pool draw.
constexpr const char* kPoolDrawAwardGbk = "\xbd\xb1\xb3\xd8\xb3\xe9\xbd\xb1";
constexpr std::uint8_t kPoolDrawKind = 1;
// A paid draw brings one to five times the least draw.
constexpr unsigned kDrawSteps = 5;
constexpr unsigned kPercent = 100;

}  // namespace

// A staked cigarette adds its full purchase price to the pool.
void PrizeDesk::TakeStake(std::int32_t cigarettes) {
  pool_ += std::int64_t{cigarettes} * kCigarettePrice;
}

// Each staked cigarette is one chance, and the wins add up to a single payment and a single
// record.
std::optional<PrizeDesk::Draw> PrizeDesk::DrawFor(std::mt19937& random, std::int32_t cigarettes,
                                                  const std::string& nicknameGbk, std::uint32_t utcSeconds) {
  Draw draw;
  for (std::int32_t k = 0; k < cigarettes; ++k) {
    // A certain or impossible draw takes nothing from the generator.
    const bool pays = drawPercent_ >= static_cast<int>(kPercent) ||
                      (drawPercent_ > 0 && random() % kPercent < static_cast<unsigned>(drawPercent_));
    if (!pays) continue;
    // The remainder is 0..4, so the factor is 1..5.
    draw.amount += kLeastDraw * (1 + static_cast<std::int64_t>(random() % kDrawSteps));
    ++draw.won;
  }
  // The payment is capped at the pool, which therefore never falls below zero. If the cap leaves
  // less than one least draw, nothing is paid or recorded and the pool stays whole.
  draw.amount = std::min(draw.amount, pool_);
  if (draw.won == 0 || draw.amount < kLeastDraw) return std::nullopt;
  pool_ -= draw.amount;
  // Keys start at 1 and rise by one, which keeps the records sorted for the search in Ranking.
  const std::int32_t key = records_.empty() ? 1 : records_.back().key + 1;
  records_.push_back({.key = key,
                      .awardGbk = kPoolDrawAwardGbk,
                      .time = static_cast<std::int32_t>(std::min<std::uint32_t>(utcSeconds, std::numeric_limits<std::int32_t>::max())),
                      .nicknameGbk = nicknameGbk,
                      .cigarettes = static_cast<std::int16_t>(std::min<std::int32_t>(cigarettes, std::numeric_limits<std::int16_t>::max())),
                      .gold = static_cast<std::int32_t>(std::min<std::int64_t>(draw.amount, std::numeric_limits<std::int32_t>::max())),
                      .kind = kPoolDrawKind});
  return draw;
}

protocol::CommandFrame PrizeDesk::PoolFrame() const {
  return protocol::MakePrizeChipFrame(static_cast<std::uint16_t>(protocol::PrizeChipType::Pool), std::to_string(pool_));
}

protocol::CommandFrame PrizeDesk::Ranking(std::uint32_t aboveKey) const {
  // With keys 1 to 5 and aboveKey 2 the records 3, 4 and 5 follow; aboveKey 0 selects them all.
  const auto first = std::upper_bound(records_.begin(), records_.end(), aboveKey,
                                      [](std::uint32_t key, const auto& r) { return key < static_cast<std::uint32_t>(r.key); });
  protocol::PrizeRankingMessage message{.records = {first, records_.end()}};
  const protocol::CommandFrame all = protocol::MakePrizeRankingFrame(message);
  // The frame holds what fits; the client asks again from its highest key for the rest.
  const std::size_t sent = protocol::ReadPrizeRanking(all)->records.size();
  if (sent == message.records.size()) return all;
  message.records.resize(sent);
  message.more = true;
  return protocol::MakePrizeRankingFrame(message);
}

}  // namespace server
