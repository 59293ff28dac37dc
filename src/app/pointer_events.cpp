/*
 * Ties pointer moves, clicks and one key event of the table window to handlers in the app, table
 * and rewards modules. The controls belong to the form and to the table, video and rewards owners,
 * so these must exist when WireMainForm calls this. Most handlers need just the Program, and the
 * lambdas drop the button, shift and coordinate arguments for them.
 */
#include "app/pointer_events.h"

#include "app/hover_resets.h"
#include "app/program.h"
#include "app/table_pointer.h"
#include "rewards/exchange_window.h"
#include "rewards/goods_button.h"
#include "rewards/goods_window.h"
#include "rewards/prize_ranking_popup.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/site_pages.h"
#include "table/display/player_card.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace app {
namespace {

// Positions handed to Tou_MouseMove for name1 and name2, which are single controls and bring no
// Index of their own.
constexpr int kName1Position = 1;
constexpr int kName2Position = 4;

}  // namespace

void WirePointerEvents(Program& c, mainwindow::MainForm& form) {
  // WireMainForm has already given Pic1 and Pic2 to table::WirePlayControls, so look there too
  // before changing an event of these two.
  form.Pic1.MouseMove = [&c](int, int, double, double) { Pic1_MouseMove(c); };
  form.Pic1.Click = [&c] { Pic1_Click(c); };
  form.Pic2.Click = [&c] { Pic2_Click(c); };
  ui::TableBars& bars = form.bars;
  bars.imgDilan.MouseMove = [&c](int, int, double, double) { imgDilan_MouseMove(c); };
  bars.imgDinglan.MouseMove = [&c](int, int, double, double) { imgDinglan_MouseMove(c); };
  bars.img_LDinglan.MouseMove = [&c](int, int, double, double) { img_LDinglan_MouseMove(c); };
  // The right strip shares the left strip's handler, so a change to img_LDinglan_MouseMove affects
  // both.
  bars.img_RDinglan.MouseMove = [&c](int, int, double, double) { img_LDinglan_MouseMove(c); };
  bars.imgLocation.MouseMove = [&c](int, int, double, double) { imgLocation_MouseMove(c); };
  // One handler serves four control arrays of the seats: whichever of them the pointer is on, its
  // Index alone picks the player card. The arrays must therefore number the seats alike.
  const auto openCard = [&c](int Index, int, int, double, double) { table::Tou_MouseMove(c, Index); };
  c.table().seats().Tou.MouseMove = openCard;
  c.table().seats().Cash.MouseMove = openCard;
  c.table().seats().Level.MouseMove = openCard;
  c.table().seats().Nid.MouseMove = openCard;
  bars.name1.MouseMove = [&c](int, int, double, double) { table::Tou_MouseMove(c, kName1Position); };
  bars.name2.MouseMove = [&c](int, int, double, double) { table::Tou_MouseMove(c, kName2Position); };
  // This handler also needs the place within the control, so X and Y are passed on.
  c.video().controls().vshow1.MouseMove = [&c](int Index, int, int, double X, double Y) {
    vshow1_MouseMove(c, Index, X, Y);
  };
  rewards::RewardControls& r = c.rewards().controls();
  r.Bank.MouseMove = [&c](int, int, double, double) { rewards::Bank_MouseMove(c); };
  r.Bank.Click = [&c] { rewards::Bank_Click(c); };
  r.ImgJadeExch.MouseMove = [&c](int, int, double, double) { rewards::ImgJadeExch_MouseMove(c); };
  r.ImgJadeExch.MouseUp = [&c](int, int, double, double) { rewards::ImgJadeExch_MouseUp(c); };
  c.table().seats().img_vip.Click = [&c](int Index) { rewards::img_vip_Click(c, Index); };
  r.img_vipshow.MouseMove = [&c](int, int, double, double) { rewards::img_vipshow_MouseMove(c); };
  r.img_buyvip.MouseMove = [&c](int, int, double, double) { rewards::img_buyvip_MouseMove(c); };
  r.img_buyvip.Click = [&c] { rewards::img_buyvip_Click(c); };
  r.img_buyvip.MouseUp = [&c](int, int, double, double) { rewards::img_buyvip_MouseUp(c); };
  r.img_vipclose.MouseMove = [&c](int, int, double, double) { rewards::img_vipclose_MouseMove(c); };
  r.img_vipclose.Click = [&c] { rewards::img_vipclose_Click(c); };
  r.bt_prizesort.Click = [&c] { rewards::bt_prizesort_Click(c); };
  r.bt_prizesort.MouseMove = [&c](int, int, double, double) { rewards::bt_prizesort_MouseMove(c); };
  r.Pic_prizesort.KeyDown = [&c](int KeyCode, int) { rewards::Pic_prizesort_KeyDown(c, KeyCode); };
}

}  // namespace app
