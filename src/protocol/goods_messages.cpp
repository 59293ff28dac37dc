#include "protocol/goods_messages.h"

namespace protocol {
namespace {

constexpr std::size_t kKindAt = 16;
constexpr std::size_t kGoodsIdAt = 17;
constexpr std::size_t kCountAt = 21;

}  // namespace

CommandFrame MakeGoodsCommand(const GoodsCommand& command) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::GoodsOrMarquee);
  frame.setU8(kKindAt, command.kind);
  frame.setU32le(kGoodsIdAt, static_cast<std::uint32_t>(command.goodsId));
  frame.setU32le(kCountAt, static_cast<std::uint32_t>(command.count));
  return frame;
}

}  // namespace protocol
