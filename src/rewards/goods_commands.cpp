/*
 * Sends goods orders and prize-state requests through the client's match sender, and answers price
 * and count questions from the catalogue and owned list in GoodsState without asking the server,
 * so a count is as recent as the last message applied.
 */
#include "rewards/goods_commands.h"

#include "client/client.h"
#include "protocol/goods_messages.h"
#include "rewards/rewards.h"

namespace rewards {

void SendGoodsCommand(Client& c, std::uint8_t kind, std::int32_t goodsId, std::int32_t count) {
  protocol::CommandFrame frame =
      protocol::MakeGoodsCommand({.kind = kind, .goodsId = goodsId, .count = count});
  c.SendMatchCmd(frame);
}

void RequestPrizeChipInfo(Client& c) {
  protocol::CommandFrame frame = protocol::MakePrizeChipInfoRequest();
  c.SendMatchCmd(frame);
}

std::int16_t GetGoodsPrice(const Client& c, std::int32_t goodsId) {
  return catalog::GoodsPrice(c.rewards().state.goods.Goods, goodsId);
}

std::int32_t GetOwnedGoodsCount(const Client& c, std::int32_t goodsId) {
  return OwnedGoodsCount(c.rewards().state.goods.MyGoods, goodsId);
}

}  // namespace rewards
