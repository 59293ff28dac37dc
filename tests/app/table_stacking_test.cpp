/*
 * Checks the drawing order of the table surface by comparing a hand-written list of controls with
 * the order of the surface's child widgets. Each listed control is looked up among the children of
 * Pic1, the found positions are sorted, and the resulting names must match the list from bottom to
 * top.
 */
#include <gtest/gtest.h>

#include <QObjectList>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/emoticon_players.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "props/prop_controls.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/scene.h"
#include "table/animation_controls.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace {

// The stacking of the laid-out table surface: a later child of Pic1 lies over an earlier one. Each
// group of the window contributes a few controls; the seat labels of the table and of the
// tournaments, created seat by seat, interleave; the layout brings some to the front, and windowed
// controls lie over the drawn ones. Read on the real composition, so any change in which group is
// created when shows here.
TEST(TableStacking, TheSurfacesControlsLieInTheirCreationAndLayoutOrder) {
  // A plain scene is enough, since the controls exist as soon as the window is composed. The
  // references below all point into it.
  Scene s;
  mainwindow::MainForm& f = s.c.mainForm();
  match::MatchControls& match = s.c.match().controls();
  table::SeatControls& seats = s.c.table().seats();
  rewards::RewardControls& rewards = s.c.rewards().controls();
  props::PropControls& props = s.c.props().controls();
  video::VideoControls& video = s.c.video().controls();
  table::CardControls& cards = s.c.table().cards();
  table::PlayControls& play = s.c.table().play();
  chat::ChatControls& chat = s.c.chat().controls();
  table::AnimationControls& animations = s.c.table().animations();
  struct Entry {
    std::string name;
    const QWidget* widget;
  };
  // From the bottom of the stack to the top.
  const std::vector<Entry> entries{
      {"bars.imgDinglan", f.bars.imgDinglan.widget()},
      {"bars.ImageML", f.bars.ImageML.widget()},
      {"bars.name1", f.bars.name1.widget()},
      {"match.lbl_score(0)", match.lbl_score[0].widget()},
      {"match.ImgOpenMatchBtn", match.ImgOpenMatchBtn.widget()},
      {"seats.Nid(0)", seats.Nid[0].widget()},
      {"seats.imgDizhu", seats.imgDizhu.widget()},
      {"seats.img_vip(0)", seats.img_vip[0].widget()},
      {"rewards.LbProp", rewards.LbProp.widget()},
      {"rewards.bt_prizesort", rewards.bt_prizesort.widget()},
      {"props.ImgProp(0)", props.ImgProp[0].widget()},
      {"video.ImgKuang(1)", video.ImgKuang[1].widget()},
      {"cards.cardImage0(0)", cards.cardImage0[0].widget()},
      {"play.AnNiu(0)", play.AnNiu[0].widget()},
      {"animations.ImgShuffle", animations.ImgShuffle.widget()},
      {"seats.Tou(0)", seats.Tou[0].widget()},
      {"animations.Picture_ani(0)", animations.Picture_ani[0].widget()},
      {"seats.Nid(1)", seats.Nid[1].widget()},
      {"seats.Cash(1)", seats.Cash[1].widget()},
      {"seats.Level(1)", seats.Level[1].widget()},
      {"match.lbl_score(1)", match.lbl_score[1].widget()},
      {"match.lbl_sort(1)", match.lbl_sort[1].widget()},
      {"seats.Nid(2)", seats.Nid[2].widget()},
      {"seats.Cash(2)", seats.Cash[2].widget()},
      {"match.lbl_sort(2)", match.lbl_sort[2].widget()},
      {"seats.Nid(4)", seats.Nid[4].widget()},
      {"match.lbl_sort(4)", match.lbl_sort[4].widget()},
      {"rewards.Bank", rewards.Bank.widget()},
      {"chat.imgword1", chat.imgword1.widget()},
      {"chat.imgword2", chat.imgword2.widget()},
      {"play.Time_Img", play.Time_Img.widget()},
      {"ads.Bird", f.ads.Bird.widget()},
      {"rewards.Proponeself", rewards.Proponeself.widget()},
      {"play.lbwealth", play.lbwealth.widget()},
      {"ads.WebBrowser1", f.ads.WebBrowser1.widget()},
      {"match.pic_matchinfo", match.pic_matchinfo.widget()},
      {"chat.Sysmsg(0)", chat.Sysmsg[0].widget()},
      {"chat.Chat", chat.Chat.widget()},
      {"emoticons.ucAni_BBQS(1)", s.c.chat().emoticons().ucAni_BBQS[1]->widget()},
      {"video.vcap1", video.vcap1.widget()},
      {"video.PicLocal(0)", video.PicLocal[0].widget()},
  };
  // Qt keeps child widgets in stacking order, and raising one moves it to the end of this list. A
  // higher index therefore means nearer to the player.
  const QObjectList children = f.Pic1.widget()->children();
  std::vector<std::pair<qsizetype, std::string>> placed;
  for (const Entry& e : entries) {
    // The child list holds non-const pointers, so the search needs one too; the widget itself is
    // not changed.
    const qsizetype index = children.indexOf(const_cast<QWidget*>(e.widget));
    // A control that is not a direct child gives -1. It would sort below everything and look like
    // a wrong order, so the test stops here with its name instead.
    ASSERT_GE(index, 0) << e.name << " is no child of Pic1";
    placed.emplace_back(index, e.name);
  }
  // Pairs compare by position first. Two different widgets never share a position, so the names do
  // not influence the order.
  std::sort(placed.begin(), placed.end());
  std::vector<std::string> bottomToTop;
  for (const auto& [index, name] : placed) bottomToTop.push_back(name);
  std::vector<std::string> expected;
  for (const Entry& e : entries) expected.push_back(e.name);
  // Names are compared instead of positions, so a new control between two listed ones does not
  // disturb the test, and a failure prints both orders in readable form.
  EXPECT_EQ(bottomToTop, expected);
}

}  // namespace
