/*
 * Shares one surface, made of the form, its Pic1 and its bars, among the subsystems. The table and
 * the chat attach in several steps, so that other subsystems' controls come between theirs.
 */
#include "app/attach_controls.h"

#include "app/program.h"
#include "chat/chat.h"
#include "match/match.h"
#include "props/prop_controls.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "table/table.h"
#include "ui/table_surface.h"
#include "video/video.h"

namespace app {

void AttachControls(Program& c, mainwindow::MainForm& form) {
  const ui::TableSurface s{form, form.Pic1, form.bars};
  c.match().Attach(s);
  c.table().AttachSeats(s);
  c.rewards().Attach(s);
  // Read once the rewards are attached: the match and the props below both take controls from
  // here.
  rewards::RewardControls& r = c.rewards().controls();
  c.match().PlaceAgainst(r.bt_prizesort);
  c.props().Attach(s, {.Bank = r.Bank, .LbProp = r.LbProp, .Proponeself = r.Proponeself});
  c.video().Attach(s, c.platform().camera);
  c.table().AttachCards(s);
  c.table().AttachPlay(s);
  c.chat().Attach(s);
  c.table().AttachAnimations(s);
  c.chat().AttachEmoticons(s, c.downloads.emoticons);
}

}  // namespace app
