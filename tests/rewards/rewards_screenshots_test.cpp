/*
 * Fills the goods window with sample goods and saves it and the exchange window as images, then
 * checks the fonts of their labels. The goods pictures come from a temporary folder, and they are
 * queued before the window is opened.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "rewards/exchange_window.h"
#include "rewards/goods_window.h"
#include "rewards/rewards.h"
#include "support/font_check.h"
#include "support/scene.h"
#include "support/screenshot.h"

namespace rewards {
namespace {

void Save(forms::Form& window, const char* name) {
  SaveScreenshot(window, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/%1.png").arg(name));
}

// A cached picture for the goods of the colour.
void Cache(const QTemporaryDir& folder, const char* name, QColor colour) {
  QImage picture(48, 48, QImage::Format_RGB32);
  picture.fill(colour);
  // The painter is a temporary that ends with this statement, so it has let go of the picture
  // before the save.
  QPainter(&picture).drawEllipse(8, 8, 32, 32);
  // PNG data goes under a .gif name, so a reader has to go by the content. A failed assertion
  // returns from this helper only, and the calling test carries on.
  ASSERT_TRUE(picture.save(folder.filePath(QString::fromLatin1(name) + ".gif"), "PNG"));
}

TEST(RewardsScreenshots, GoodsWindow) {
  Scene s;
  QTemporaryDir folder;
  Cache(folder, "3", QColor(0xc0, 0x40, 0x30));
  Cache(folder, "4", QColor(0x30, 0x90, 0xc0));
  GoodsState& goods = s.c.rewards().state.goods;
  goods.goodsPicBaseUrl = "http://pics.test/res/";
  // Goods 3 and 4 have a file in the folder; 9 has none.
  goods.Goods = {{.id = 3, .na = "香烟", .des = "下注时使用的香烟，每局可下注一次。", .sid = "3"},
                   {.id = 4, .na = "参赛券", .des = "比赛入场券，报名参加比赛时使用。", .sid = "4", .exchange = 1},
                   {.id = 9, .na = "奖杯", .des = "冠军奖杯", .sid = "9"}};
  s.c.rewards().goodsPictures.Queue(goods.goodsPicBaseUrl, goods.Goods, folder.path());
  s.c.rewards().MyGoodsShow = {{3, 9999999, 1}, {3, 120, 1}, {4, 2, 2}, {9, 1, 3}};
  Bank_Click(s.c);
  Save(s.c.rewards().FrmGoods().Get(), "goods_window");
}

// The goods and exchange windows' labels whose design names a font show their text in it.
TEST(RewardsWindows, LabelsShowTheirDesignFonts) {
  Scene s;
  GoodsForm& goods = s.c.rewards().FrmGoods().Get();
  ExchangeForm& exchange = s.c.rewards().exchangeFrm().Get();
  // LblNum holds both names and counts in different fonts, so one element of each is checked.
  ExpectDesignFonts({
      {"goods name", goods.LblNum[0], "MS Sans Serif", 8.25, true},
      {"goods count", goods.LblNum[12], "MS Sans Serif", 8.25},
      {"goods page", goods.LblshowPage, "MS Sans Serif", 9.75},
      {"goods description", goods.RTBGoodsDes, "宋体", 9},
      {"exchange page", exchange.page, "宋体", 15, true},
  });
}

TEST(RewardsScreenshots, ExchangeWindow) {
  Scene s;
  // The button toggles the window, so one release in a new scene opens it.
  ImgJadeExch_MouseUp(s.c);
  Save(s.c.rewards().exchangeFrm().Get(), "exchange_window");
}

}  // namespace
}  // namespace rewards
