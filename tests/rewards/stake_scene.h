#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "protocol/goods_messages.h"
#include "support/scene.h"

// The table window laid out and its stake panels set up, beside a catalogue that sells cigarettes
// for 200 gold; the player "player1" owns none yet and keeps the default stake in a folder of its
// own. The main loop stays off, so the goods orders wait in the SendRing. The table is laid out at
// the scale (1.0 or the small layout's 0.78125).
class StakeScene : public Scene {
 public:
  static constexpr std::int32_t kPrice = 200;

  explicit StakeScene(float scale = 1.0f);

  void Own(std::int32_t cigarettes);
  // The five seats taken and the own seat dealt the landlord's full hand of 38 cards.
  void DealLandlordHand();
  // The stake box's text as typed.
  void TypeStake(const QString& text);
  QString Stake();
  // The newest line of the notice ticker; "" without one.
  QString LatestNotice();
  // The goods orders queued since the last call, taken away.
  std::vector<protocol::GoodsCommand> Orders();

  QTemporaryDir programFolder;
};
