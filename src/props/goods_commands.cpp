/*
 * Packs kind, goods id and count, just as given, into one protocol frame for the match sender.
 */
#include "props/goods_commands.h"

#include "app/senders.h"
#include "protocol/goods_messages.h"

namespace props {

void SendGoodsCommand(Client& c, std::uint8_t kind, std::int32_t goodsId, std::int32_t count) {
  protocol::CommandFrame frame =
      protocol::MakeGoodsCommand({.kind = kind, .goodsId = goodsId, .count = count});
  app::SendMatchCmd(c, frame);
}

}  // namespace props
