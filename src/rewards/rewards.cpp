#include "rewards/rewards.h"

#include "client/client.h"
#include "rewards/exchange_window.h"
#include "rewards/goods_window.h"
#include "rewards/reward_controls.h"
#include "ui/program_windows.h"
#include "ui/table_surface.h"

namespace rewards {

Rewards::Rewards(Client& c)
    : goodsPictures(c.downloads.goodsPictures),
      FrmGoods_([&c] { return CreateGoodsForm(c); }),
      exchangeFrm_([&c] { return CreateExchangeForm(c); }) {
  goodsPictures.pictureStored = [&c](std::int32_t) { RepaintGoodsWindow(c); };
  goodsPictures.fetchQueued = [&c] { KeepFetchingGoodsPictures(c); };
}

Rewards::~Rewards() = default;

void Rewards::Attach(const ui::TableSurface& s) {
  surface_ = &s.surface;
  controls_ = std::make_unique<RewardControls>(s.surface);
}

void Rewards::AddProgramWindows(ui::ProgramWindows& w) {
  w.FrmGoods = &FrmGoods_;
  w.exchangeFrm = &exchangeFrm_;
}

}  // namespace rewards
