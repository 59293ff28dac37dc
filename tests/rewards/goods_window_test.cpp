#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "app/exit_form.h"
#include "match/match.h"
#include "platform/hall/hall_messages.h"
#include "rewards/goods_window.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "png_picture.h"
#include "support/event_helpers.h"
#include "support/hall_fixture.h"

namespace rewards {
namespace {

// A table whose catalogue has three goods, none of their pictures cached yet; the player owns
// cells as the test says.
class GoodsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    GoodsState& goods = s.c.rewards().state.goods;
    goods.goodsPicBaseUrl = "http://pics.test/res/";
    goods.Goods = {{.id = 3, .na = "香烟", .des = "<b>下注用</b>", .sid = "3"},
                     {.id = 4, .na = "参赛券", .des = "比赛入场券", .sid = "4", .exchange = 1},
                     {.id = 9, .na = "奖杯", .des = "冠军奖杯", .sid = "9"}};
    s.c.rewards().goodsPictures.Queue(goods.goodsPicBaseUrl, goods.Goods, folder.path());
  }

  // n cells of goods 3 followed by one of goods 4.
  void Own(int cellsOfThree) {
    std::vector<OwnedGoods>& cells = s.c.rewards().MyGoodsShow;
    cells.assign(cellsOfThree, OwnedGoods{.id = 3, .count = 9999999, .catIndex = 1});
    cells.push_back({.id = 4, .count = 2, .catIndex = 2});
  }
  GoodsForm& Form() { return s.c.rewards().FrmGoods().Get(); }
  int VisibleCells() {
    int shown = 0;
    for (int n = 1; n <= 12; ++n) shown += Form().iPic1[n].Visible ? 1 : 0;
    return shown;
  }
  void Page(int Index) { FrmGoods::ImgPage_Click(s.c, Index); }

  HallScene s;
  QTemporaryDir folder;
};

TEST_F(GoodsWindowTest, PagesOfTwelveCellsHeldToThePagesThereAre) {
  Own(12);
  Bank_Click(s.c);
  GoodsForm& f = Form();
  ASSERT_TRUE(f.Visible);
  EXPECT_EQ(VisibleCells(), 12);
  EXPECT_EQ(f.LblshowPage.Caption, "1/2");
  EXPECT_TRUE(f.ImgPage[0].Visible && f.ImgPage[1].Visible && f.LblshowPage.Visible);
  Page(0);  // the first page has no previous one
  EXPECT_EQ(f.LblshowPage.Caption, "1/2");

  Page(1);
  EXPECT_EQ(f.LblshowPage.Caption, "2/2");
  EXPECT_EQ(f.Tag, "2");
  EXPECT_EQ(VisibleCells(), 1);
  EXPECT_EQ(f.LblNum[1].Caption, "2");
  EXPECT_EQ(f.LblNum[0].Caption, "参赛券");  // the page's first cell is selected
  EXPECT_TRUE(f.ImageExchange.Visible);
  Page(1);  // nor the last a next one
  EXPECT_EQ(f.LblshowPage.Caption, "2/2");

  // The owned goods shrink to one page: the next paint shows it and keeps its number.
  Own(3);
  RepaintGoodsWindow(s.c);
  EXPECT_EQ(f.LblshowPage.Caption, "1/1");
  EXPECT_EQ(f.Tag, "1");
  EXPECT_EQ(VisibleCells(), 4);

  // Nothing owned: no cell, no page label, no arrows, and the page number kept.
  s.c.rewards().MyGoodsShow.clear();
  RepaintGoodsWindow(s.c);
  EXPECT_EQ(VisibleCells(), 0);
  EXPECT_FALSE(f.LblshowPage.Visible || f.ImgPage[0].Visible || f.ImgPage[1].Visible);
  EXPECT_EQ(f.Tag, "1");

  Bank_Click(s.c);
  EXPECT_FALSE(f.Visible);
}

TEST_F(GoodsWindowTest, SelectingShowsTheGoodsAsPlainTextAndASecondCellOfItMovesOnlyTheFrame) {
  Own(2);
  Bank_Click(s.c);
  GoodsForm& f = Form();
  EXPECT_EQ(f.LblNum[0].Caption, "香烟");
  EXPECT_EQ(f.RTBGoodsDes.Caption, "<b>下注用</b>");
  EXPECT_EQ(f.RTBGoodsDes.label()->textFormat(), Qt::PlainText);
  EXPECT_FALSE(f.ImageExchange.Visible);
  EXPECT_EQ(f.iPic1[1].ToolTipText, "香烟");

  f.RTBGoodsDes.Caption = QStringLiteral("untouched");
  FrmGoods::iPic1_Click(s.c, 2);
  EXPECT_EQ(f.RTBGoodsDes.Caption, "untouched");
  EXPECT_EQ(f.ImgSelected.Left, f.iPic1[2].Left - 5);

  FrmGoods::iPic1_Click(s.c, 3);
  EXPECT_EQ(f.LblNum[0].Caption, "参赛券");
  EXPECT_TRUE(f.ImageExchange.Visible);
  FrmGoods::iPic1_Click(s.c, 7);  // an empty cell
  EXPECT_EQ(f.LblNum[0].Caption, "参赛券");
  EXPECT_EQ(f.ImgSelected.Left, f.iPic1[3].Left - 5);
}

// The description of the selected goods reads light on the window's dark plate.
TEST_F(GoodsWindowTest, TheDescriptionIsDrawnLightOnTheDarkWindow) {
  Own(2);
  Bank_Click(s.c);
  GoodsForm& f = Form();
  ASSERT_FALSE(f.RTBGoodsDes.Caption.value().isEmpty());
  const QImage shot = f.widget()->grab().toImage();
  const QRect area = f.RTBGoodsDes.widget()->geometry();
  int lightest = 0;  // the weakest channel of the lightest pixel: high only for a light grey or white
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      lightest = std::max(lightest, std::min({pixel.red(), pixel.green(), pixel.blue()}));
    }
  }
  EXPECT_GE(lightest, 200);
}

TEST_F(GoodsWindowTest, ThePictureDownloadRunsOnTheWindowsTimerAndStopsWhenThePlayerLeaves) {
  Own(12);
  Bank_Click(s.c);
  Page(1);
  GoodsForm& f = Form();
  const QPixmap placeholder = f.iPic1[1].Picture;
  // Until its picture arrives a cell shows an empty box of its own size, not another control's picture.
  EXPECT_EQ(placeholder.size(), QSize(48, 48));
  EXPECT_FALSE(s.ShowsPicture(f.iPic1[1], 996));

  s.Tick();
  ASSERT_EQ(s.p.http.PendingUrl(), "http://pics.test/res/3.gif");
  ASSERT_TRUE(s.p.http.Answer({true, PngPicture(8, 8), {}, 200}));
  // The window is painted again on its page, first cell selected; the picture shows on page 1.
  EXPECT_EQ(f.LblshowPage.Caption, "2/2");
  EXPECT_EQ(f.LblNum[0].Caption, "参赛券");
  EXPECT_TRUE(QDir(folder.path()).exists("3.gif"));
  Page(0);
  EXPECT_EQ(f.iPic1[1].Picture.value().size(), QSize(8, 8));
  EXPECT_EQ(f.iPic1[0].Picture.value().size(), QSize(8, 8));
  EXPECT_NE(f.iPic1[1].Picture.value().size(), placeholder.size());

  s.Tick();
  ASSERT_EQ(s.p.http.PendingUrl(), "http://pics.test/res/4.gif");
  app::frmExit::pbCloseMe_Click(s.c);
  s.Tick();
  EXPECT_EQ(s.p.http.PendingCount(), 0);
  EXPECT_FALSE(s.c.rewards().controls().TimerGoodsPictures.Enabled);
  EXPECT_FALSE(QDir(folder.path()).exists("4.gif"));

  // The next table fetches what is still missing.
  s.Deliver(platform::kHallConnect);
  s.Tick();
  EXPECT_EQ(s.p.http.PendingUrl(), "http://pics.test/res/4.gif");
}

// A cached picture is decoded when its cell is first drawn and held as drawn from then on; one that
// no longer decodes waits as a missing one does and is fetched again.
TEST_F(GoodsWindowTest, CachedPicturesAreDecodedWhenFirstDrawnAndADamagedOneIsFetchedAgain) {
  const auto cache = [&](const char* name, const QByteArray& bytes) {
    QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  cache("3.gif", PngPicture(512, 512, Qt::darkGreen));
  cache("4.gif", "<html>an error page an earlier build kept</html>");
  cache("9.gif", PngPicture(512, 512, Qt::darkGreen));
  const GoodsState& goods = s.c.rewards().state.goods;
  s.c.rewards().goodsPictures.Queue(goods.goodsPicBaseUrl, goods.Goods, folder.path());
  Own(12);  // page 2: goods 4, then goods 9
  s.c.rewards().MyGoodsShow.push_back({.id = 9, .count = 1, .catIndex = 3});
  ClickAt(s.c.rewards().controls().Bank.widget(), {3, 3});
  GoodsForm& f = Form();
  ASSERT_TRUE(f.Visible);
  forms::Timer& download = s.c.rewards().controls().TimerGoodsPictures;
  s.Tick();
  EXPECT_FALSE(download.Enabled) << "every picture is cached";
  const auto middle = [&](int n) { return f.iPic1[n].Picture.value().toImage().pixelColor(24, 24); };
  EXPECT_EQ(f.iPic1[1].Picture.value().size(), QSize(48, 48));
  EXPECT_EQ(middle(1), QColor(Qt::darkGreen));

  cache("3.gif", PngPicture(512, 512, Qt::darkRed));
  cache("9.gif", PngPicture(512, 512, Qt::darkRed));
  const auto press = [&](forms::Control& control) {
    ClickInWindow(f.widget(), control.widget()->mapTo(f.widget(), QPoint(3, 3)));
  };
  press(f.ImgPage[1]);
  ASSERT_EQ(f.LblshowPage.Caption, "2/2");
  EXPECT_EQ(middle(2), QColor(Qt::darkRed)) << "decoded when first drawn";
  EXPECT_TRUE(download.Enabled) << "the damaged picture waits for its download";
  s.Tick();
  ASSERT_EQ(s.p.http.PendingUrl(), "http://pics.test/res/4.gif");
  ASSERT_TRUE(s.p.http.Answer({true, PngPicture(8, 8), {}, 200}));
  EXPECT_EQ(f.iPic1[1].Picture.value().size(), QSize(8, 8));

  press(f.ImgPage[0]);
  ASSERT_EQ(f.LblshowPage.Caption, "1/2");
  EXPECT_EQ(middle(1), QColor(Qt::darkGreen)) << "held since its first drawing";
}

TEST_F(GoodsWindowTest, OwnedGoodsLoadTheWindowHiddenSplitIntoCellsAndStartTheDownload) {
  ShowOwnedGoods(s.c, std::vector<OwnedGoods>{{3, 2 * 9999999 + 3, 1}, {7, 5, 0}, {4, 0, 2}});
  ASSERT_TRUE(s.c.rewards().FrmGoods().Loaded());
  GoodsForm& f = Form();
  EXPECT_FALSE(f.Visible);
  EXPECT_EQ(VisibleCells(), 3);
  EXPECT_EQ(f.LblNum[1].Caption, "9999999");
  EXPECT_EQ(f.LblNum[3].Caption, "3");
  s.Tick();
  EXPECT_EQ(s.p.http.PendingUrl(), "http://pics.test/res/3.gif");
}

TEST_F(GoodsWindowTest, UnloadingTheWindowAbandonsTheTransferAndTheNextLoadGoesOn) {
  Form();
  s.Tick();
  ASSERT_EQ(s.p.http.PendingUrl(), "http://pics.test/res/3.gif");
  s.c.rewards().FrmGoods().Unload();
  EXPECT_EQ(s.p.http.PendingCount(), 0);
  s.Tick(5);
  EXPECT_EQ(s.p.http.PendingCount(), 0);

  Form();
  s.Tick();
  EXPECT_EQ(s.p.http.PendingUrl(), "http://pics.test/res/4.gif");
  EXPECT_EQ(Form().Tag, "1");
}

}  // namespace
}  // namespace rewards
