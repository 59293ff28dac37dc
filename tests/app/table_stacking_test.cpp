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
  Scene s;
  mainwindow::MainForm& f = s.c.mainForm();
  struct Entry {
    std::string name;
    const QWidget* widget;
  };
  // From the bottom of the stack to the top.
  const std::vector<Entry> entries{
      {"bars.imgDinglan", f.bars.imgDinglan.widget()},
      {"bars.ImageML", f.bars.ImageML.widget()},
      {"bars.name1", f.bars.name1.widget()},
      {"match.lbl_score(0)", s.c.match().controls().lbl_score[0].widget()},
      {"match.ImgOpenMatchBtn", s.c.match().controls().ImgOpenMatchBtn.widget()},
      {"seats.Nid(0)", s.c.table().seats().Nid[0].widget()},
      {"seats.imgDizhu", s.c.table().seats().imgDizhu.widget()},
      {"seats.img_vip(0)", s.c.table().seats().img_vip[0].widget()},
      {"rewards.LbProp", s.c.rewards().controls().LbProp.widget()},
      {"rewards.bt_prizesort", s.c.rewards().controls().bt_prizesort.widget()},
      {"props.ImgProp(0)", s.c.props().controls().ImgProp[0].widget()},
      {"video.ImgKuang(1)", s.c.video().controls().ImgKuang[1].widget()},
      {"cards.cardImage0(0)", s.c.table().cards().cardImage0[0].widget()},
      {"play.AnNiu(0)", s.c.table().play().AnNiu[0].widget()},
      {"animations.ImgShuffle", s.c.table().animations().ImgShuffle.widget()},
      {"seats.Tou(0)", s.c.table().seats().Tou[0].widget()},
      {"animations.Picture_ani(0)", s.c.table().animations().Picture_ani[0].widget()},
      {"seats.Nid(1)", s.c.table().seats().Nid[1].widget()},
      {"seats.Cash(1)", s.c.table().seats().Cash[1].widget()},
      {"seats.Level(1)", s.c.table().seats().Level[1].widget()},
      {"match.lbl_score(1)", s.c.match().controls().lbl_score[1].widget()},
      {"match.lbl_sort(1)", s.c.match().controls().lbl_sort[1].widget()},
      {"seats.Nid(2)", s.c.table().seats().Nid[2].widget()},
      {"seats.Cash(2)", s.c.table().seats().Cash[2].widget()},
      {"match.lbl_sort(2)", s.c.match().controls().lbl_sort[2].widget()},
      {"seats.Nid(4)", s.c.table().seats().Nid[4].widget()},
      {"match.lbl_sort(4)", s.c.match().controls().lbl_sort[4].widget()},
      {"rewards.Bank", s.c.rewards().controls().Bank.widget()},
      {"chat.imgword1", s.c.chat().controls().imgword1.widget()},
      {"chat.imgword2", s.c.chat().controls().imgword2.widget()},
      {"play.Time_Img", s.c.table().play().Time_Img.widget()},
      {"ads.Bird", f.ads.Bird.widget()},
      {"rewards.Proponeself", s.c.rewards().controls().Proponeself.widget()},
      {"play.lbwealth", s.c.table().play().lbwealth.widget()},
      {"ads.WebBrowser1", f.ads.WebBrowser1.widget()},
      {"match.pic_matchinfo", s.c.match().controls().pic_matchinfo.widget()},
      {"chat.Sysmsg(0)", s.c.chat().controls().Sysmsg[0].widget()},
      {"chat.Chat", s.c.chat().controls().Chat.widget()},
      {"emoticons.ucAni_BBQS(1)", s.c.chat().emoticons().ucAni_BBQS[1]->widget()},
      {"video.vcap1", s.c.video().controls().vcap1.widget()},
      {"video.PicLocal(0)", s.c.video().controls().PicLocal[0].widget()},
  };
  const QObjectList children = f.Pic1.widget()->children();
  std::vector<std::pair<qsizetype, std::string>> placed;
  for (const Entry& e : entries) {
    const qsizetype index = children.indexOf(const_cast<QWidget*>(e.widget));
    ASSERT_GE(index, 0) << e.name << " is no child of Pic1";
    placed.emplace_back(index, e.name);
  }
  std::sort(placed.begin(), placed.end());
  std::vector<std::string> bottomToTop;
  for (const auto& [index, name] : placed) bottomToTop.push_back(name);
  std::vector<std::string> expected;
  for (const Entry& e : entries) expected.push_back(e.name);
  EXPECT_EQ(bottomToTop, expected);
}

}  // namespace
