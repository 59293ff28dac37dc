#pragma once

#include <cstdint>

class Client;

namespace rewards {

// Queues the goods order (command 93) through the session's match sender.
void SendGoodsCommand(Client& c, std::uint8_t kind, std::int32_t goodsId, std::int32_t count);
// Asks the server for the prize state (command 95).
void RequestPrizeChipInfo(Client& c);

// The catalogue price of the goods, held to 16 bits; 0 when the catalogue lacks them.
std::int16_t GetGoodsPrice(const Client& c, std::int32_t goodsId);
// How many of the goods the player owns.
std::int32_t GetOwnedGoodsCount(const Client& c, std::int32_t goodsId);

}  // namespace rewards
