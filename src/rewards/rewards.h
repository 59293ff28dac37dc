#pragma once

#include <memory>
#include <vector>

#include "platform/forms/window.h"
#include "rewards/goods_picture_pump.h"
#include "rewards/owned_goods.h"
#include "rewards/prize_displays.h"
#include "rewards/reward_flags.h"

class Client;

namespace ui {
struct ProgramWindows;
struct TableSurface;
}

namespace rewards {

class ExchangeForm;
class GoodsForm;
struct RewardControls;

// The stakes, prizes, goods and jade tasks: their state, the result displays, the goods pictures,
// and the goods and jade exchange windows, each created on first use.
class Rewards {
 public:
  explicit Rewards(Client& c);
  ~Rewards();
  Rewards(const Rewards&) = delete;
  Rewards& operator=(const Rewards&) = delete;

  // Creates the stake, prize, goods and membership controls on the table surface.
  void Attach(const ui::TableSurface& s);
  RewardControls& controls() { return *controls_; }
  // The table surface the controls were attached on, where the result displays are built.
  forms::PictureBox& surface() { return *surface_; }

  RewardFlags state;

 private:
  forms::PictureBox* surface_ = nullptr;
  // Before the result displays, which are built over them and go first.
  std::unique_ptr<RewardControls> controls_;

 public:
  // The result displays, built by the first layout of the panels; null before it.
  std::unique_ptr<PrizeDisplays> displays;
  // The goods window's cells: the owned goods split as it shows them.
  std::vector<OwnedGoods> MyGoodsShow;
  // The catalogue's pictures and their download, paced by the goods window's timer.
  GoodsPicturePump goodsPictures;

  forms::Window<GoodsForm>& FrmGoods() { return FrmGoods_; }
  forms::Window<ExchangeForm>& exchangeFrm() { return exchangeFrm_; }

  // Puts the goods and exchange windows into the minimise, boss-key, caption-drag and shut-down lists.
  void AddProgramWindows(ui::ProgramWindows& w);

 private:
  forms::Window<GoodsForm> FrmGoods_;
  forms::Window<ExchangeForm> exchangeFrm_;
};

}  // namespace rewards
