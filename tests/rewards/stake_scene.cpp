/*
 * Builds the stake scene's state directly in the client and reads results back from the same
 * places: the stake box control, the notice lines and the queued frames. The constructor fills in
 * the folder, the player name and the catalogue before it sets up the panels.
 */
#include "stake_scene.h"

#include "cards/card_value.h"
#include "client/client.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "support/hand_frames.h"
#include "table/handlers/hand_start.h"
#include "table/table.h"

using cards::MakeCard;

StakeScene::StakeScene(float scale) : Scene(scale) {
  c.programFolder = programFolder.path().toStdString();
  c.table().state.Seats[0].name = "player1";
  rewards::GoodsState& goods = c.rewards().state.goods;
  goods.Goods = {{.id = 3, .na = "香烟", .sid = "smoke", .price = kPrice}};
  rewards::InitStakeAndPrizePanels(c);
}

void StakeScene::Own(std::int32_t cigarettes) {
  // Replaces the whole list of owned goods, so a second call sets a new count and does not add to
  // the first.
  c.rewards().state.goods.MyGoods = {{.id = 3, .count = cigarettes, .catIndex = 1}};
}

void StakeScene::DealLandlordHand() {
  SeatFiveAtLaidOutTable();
  table::HandleHandStart(c, protocol::ReadHandStart(DealFrame(kOwnSeatBit, kOwnSeatBit)));
  const auto extra = Values({MakeCard(60, 15, 8), MakeCard(61, 14, 8), MakeCard(62, 8, 8), MakeCard(63, 4, 2),
                             MakeCard(64, 6, 2), MakeCard(65, 7, 2), MakeCard(66, 10, 2)});
  // The landlord's seven extra cards come in a second frame through the same handler; the other 31
  // of the 38 come from the first.
  table::HandleHandStart(c, protocol::ReadHandStart(ExtraCardsFrame(kOwnSeatBit, extra)));
}

void StakeScene::TypeStake(const QString& text) { c.rewards().controls().Txt_chip.Text = text; }

QString StakeScene::Stake() { return c.rewards().controls().Txt_chip.Text; }

QString StakeScene::LatestNotice() {
  for (const int line : {1, 0}) {
    if (const std::vector<QString> lines = Sysmsg(line); !lines.empty()) return lines.back();
  }
  return {};
}

std::vector<protocol::GoodsCommand> StakeScene::Orders() {
  std::vector<protocol::GoodsCommand> orders;
  for (const protocol::CommandFrame& frame : QueuedFrames()) {
    if (frame.commandCode() == protocol::CommandCode::GoodsOrMarquee) orders.push_back(protocol::ReadGoodsCommand(frame));
  }
  return orders;
}
