#include <gtest/gtest.h>

#include <QObjectList>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "chat/chat.h"
#include "chat/emoticon_players.h"
#include "support/scene.h"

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
      {"match.lbl_score(0)", f.match.lbl_score[0].widget()},
      {"match.ImgOpenMatchBtn", f.match.ImgOpenMatchBtn.widget()},
      {"seats.Nid(0)", f.seats.Nid[0].widget()},
      {"seats.imgDizhu", f.seats.imgDizhu.widget()},
      {"rewards.img_vip(0)", f.rewards.img_vip[0].widget()},
      {"rewards.LbProp", f.rewards.LbProp.widget()},
      {"rewards.bt_prizesort", f.rewards.bt_prizesort.widget()},
      {"props.ImgProp(0)", f.props.ImgProp[0].widget()},
      {"video.ImgKuang(1)", f.video.ImgKuang[1].widget()},
      {"cards.cardImage0(0)", f.cards.cardImage0[0].widget()},
      {"play.AnNiu(0)", f.play.AnNiu[0].widget()},
      {"animations.ImgShuffle", f.animations.ImgShuffle.widget()},
      {"seats.Tou(0)", f.seats.Tou[0].widget()},
      {"animations.Picture_ani(0)", f.animations.Picture_ani[0].widget()},
      {"seats.Nid(1)", f.seats.Nid[1].widget()},
      {"seats.Cash(1)", f.seats.Cash[1].widget()},
      {"seats.Level(1)", f.seats.Level[1].widget()},
      {"match.lbl_score(1)", f.match.lbl_score[1].widget()},
      {"match.lbl_sort(1)", f.match.lbl_sort[1].widget()},
      {"seats.Nid(2)", f.seats.Nid[2].widget()},
      {"seats.Cash(2)", f.seats.Cash[2].widget()},
      {"match.lbl_sort(2)", f.match.lbl_sort[2].widget()},
      {"seats.Nid(4)", f.seats.Nid[4].widget()},
      {"match.lbl_sort(4)", f.match.lbl_sort[4].widget()},
      {"rewards.Bank", f.rewards.Bank.widget()},
      {"chat.imgword1", f.chat.imgword1.widget()},
      {"chat.imgword2", f.chat.imgword2.widget()},
      {"play.Time_Img", f.play.Time_Img.widget()},
      {"ads.Bird", f.ads.Bird.widget()},
      {"rewards.Proponeself", f.rewards.Proponeself.widget()},
      {"play.lbwealth", f.play.lbwealth.widget()},
      {"ads.WebBrowser1", f.ads.WebBrowser1.widget()},
      {"match.pic_matchinfo", f.match.pic_matchinfo.widget()},
      {"chat.Sysmsg(0)", f.chat.Sysmsg[0].widget()},
      {"chat.Chat", f.chat.Chat.widget()},
      {"emoticons.ucAni_BBQS(1)", s.c.chat().emoticons().ucAni_BBQS[1]->widget()},
      {"video.vcap1", f.video.vcap1.widget()},
      {"video.PicLocal(0)", f.video.PicLocal[0].widget()},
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
