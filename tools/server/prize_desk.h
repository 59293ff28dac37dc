#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "protocol/command_frame.h"
#include "protocol/goods_messages.h"

namespace server {

// What cigarettes cost on this server, in gold; the hall's goods catalogue prices them alike.
inline constexpr std::int32_t kCigarettePrice = 200;
inline constexpr std::int32_t kStartingCigarettes = 10;
inline constexpr std::int64_t kStartingPool = 50000;
// The client shows no draw below this amount.
inline constexpr std::int64_t kLeastDraw = 1000;

// The prize pool the stakes feed and the prize draws pay from, and the record of the draws for the
// ranking. Nothing here knows seats: the table asks for a draw and sends the frames.
class PrizeDesk {
 public:
  // drawPercent: the chance, in percent, of each staked cigarette's draw for the hand's winner.
  explicit PrizeDesk(int drawPercent) : drawPercent_(drawPercent) {}

  // Staked cigarettes go into the pool at their price.
  void TakeStake(std::int32_t cigarettes);

  struct Draw {
    std::int64_t amount = 0;
    int won = 0;  // the draws that paid
  };
  // The winner's draws, one a staked cigarette; nothing when none paid or the pool holds too little.
  // A paid draw leaves the pool and enters the ranking under the winner's nickname.
  std::optional<Draw> DrawFor(std::mt19937& random, std::int32_t cigarettes, const std::string& nicknameGbk,
                              std::uint32_t utcSeconds);

  std::int64_t pool() const { return pool_; }
  protocol::CommandFrame PoolFrame() const;
  // The records above the key, oldest first, as many as a frame holds; "more" when others follow.
  protocol::CommandFrame Ranking(std::uint32_t aboveKey) const;

 private:
  int drawPercent_;
  std::int64_t pool_ = kStartingPool;
  std::vector<protocol::PrizeRankRecord> records_;  // by rising key
};

}  // namespace server
