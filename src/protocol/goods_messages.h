#pragma once

#include <cstdint>

#include "protocol/command_frame.h"

// Command 93 from the client: an order for goods.
namespace protocol {

inline constexpr std::uint8_t kGoodsPurchase = 2;  // GoodsCommand::kind
inline constexpr std::uint8_t kGoodsStake = 3;     // GoodsCommand::kind
inline constexpr std::int32_t kCigarettes = 3;     // GoodsCommand::goodsId

struct GoodsCommand {
  std::uint8_t kind = 0;
  std::int32_t goodsId = 0;
  std::int32_t count = 0;
};
CommandFrame MakeGoodsCommand(const GoodsCommand& command);

}  // namespace protocol
