/*
 * Collects the controls held by the main form and the subsystems into one struct of references, so
 * layout code can reach them without the Program. Writes through it change the live controls, and
 * it is usable only while their owners live.
 */
#include "app/table_controls.h"

#include "app/program.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "mainwindow/main_form.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "props/prop_controls.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "table/animation_controls.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace app {

TableControls TableControlsOf(Program& c) {
  mainwindow::MainForm& f = c.mainForm();
  // The initializers must keep the member order of TableControls, and a reference member cannot be
  // left out.
  return {.Pic1 = f.Pic1,
          .bars = f.bars,
          .ads = f.ads,
          .match = c.match().controls(),
          .seats = c.table().seats(),
          .rewards = c.rewards().controls(),
          .props = c.props().controls(),
          .video = c.video().controls(),
          .cards = c.table().cards(),
          .play = c.table().play(),
          .chat = c.chat().controls(),
          .animations = c.table().animations()};
}

// The argument may be a temporary: its members refer to controls held elsewhere, not inside it.
mainwindow::FittedControls FittedControlsOf(const TableControls& t) {
  return {.Sysmsg = t.chat.Sysmsg,
          .imgBaopai = t.play.imgBaopai,
          .jiaopaoImage = t.play.jiaopaoImage,
          .P2PSocket1 = t.video.P2PSocket1};
}

}  // namespace app
