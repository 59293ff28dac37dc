#pragma once

#include "protocol/goods_messages.h"

class Client;

namespace rewards {

// The server's news of the player's goods: the whole list (85) and one kind's new count (86).
void HandleOwnGoodsList(Client& c, const protocol::OwnGoodsList& list);
void HandleGoodsChange(Client& c, const protocol::OwnedGoodsEntry& change);
// The server's news of gold: the player's own, with its notice (91), and another seat's (92).
void HandleOwnGoldChange(Client& c, const protocol::GoldChange& change);
void HandleOtherGoldChange(Client& c, const protocol::GoldChange& change);

// The wealth multiple as the tooltip of its picture and label, while the table has one.
void WealthTip_MouseMove(Client& c);

}  // namespace rewards
