#pragma once

#include <cstdint>

class Client;

namespace props {

// Queues the goods order (command 93) through the session's match sender.
void SendGoodsCommand(Client& c, std::uint8_t kind, std::int32_t goodsId, std::int32_t count);

}  // namespace props
