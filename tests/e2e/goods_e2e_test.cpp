// The goods pictures on loopback: the hall lays out its folder with a catalogue naming the demo's
// picture server, the client fetches the pictures its new cache lacks at its start, and the goods
// button opens the goods window with them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <vector>

#include "hall/goods_catalog_file.h"
#include "loopback_table.h"
#include "program_lines.h"
#include "rewards/goods_window.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/event_helpers.h"
#include "support/screenshot.h"

namespace {

QImage Pixels(const QImage& picture) {
  return picture.convertToFormat(QImage::Format_ARGB32);
}

TEST(GoodsOnLoopback, TheStartFetchesTheMissingPicturesAndTheGoodsButtonShowsThem) {
  ProgramLines pictures;
  pictures.Start(TOLVEK_GOODS_PICTURES_PROGRAM, {});
  ASSERT_TRUE(RunEventsUntil([&] { return !pictures.lines().empty(); }, LoopbackTable::kWaitMs))
      << "the picture server printed no address";
  LoopbackTable table;
  table.goodsPictures = QString::fromStdString(pictures.lines().front());
  ASSERT_TRUE(table.Start({"--seed", "1"}));
  Client& c = table.client();

  // The cache lies in the hall folder laid out for this test: whatever it holds came from the server.
  const QDir cache(QString::fromStdString(c.rewards().state.goods.goodsPicDir));
  std::vector<QString> files;
  for (const std::string_view name : hall::kGoodsPictureNames)
    files.push_back(cache.filePath(QString::fromLatin1(name) + ".gif"));
  ASSERT_TRUE(table.WaitFor(
      [&] { return std::ranges::all_of(files, [](const QString& file) { return QFile::exists(file); }); },
      "the pictures in the cache"));
  for (const QString& file : files)
    EXPECT_FALSE(QImage(file).isNull()) << file.toStdString() << " does not decode";
  EXPECT_EQ(cache.entryList(QDir::Files | QDir::Hidden).size(), static_cast<qsizetype>(files.size()))
      << cache.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();

  // The server's cigarettes, the goods every seat starts with.
  ASSERT_TRUE(table.WaitFor([&] { return !c.rewards().MyGoodsShow.empty(); }, "the owned goods"));
  forms::Image& bank = c.rewards().controls().Bank;
  ASSERT_TRUE(bank.Visible);
  ClickAt(bank.widget(), QPoint(3, 3));
  rewards::GoodsForm& goods = c.rewards().FrmGoods().Get();
  ASSERT_TRUE(goods.Visible);
  const QImage cigarettes = Pixels(QImage(files[0]));
  EXPECT_EQ(Pixels(goods.iPic1[1].Picture.value().toImage()), cigarettes) << "the cell";
  EXPECT_EQ(Pixels(goods.iPic1[0].Picture.value().toImage()), cigarettes) << "the selected goods";
  EXPECT_EQ(goods.LblNum[0].Caption.value(), QStringLiteral("香烟"));
  EXPECT_EQ(goods.LblNum[1].Caption.value(), QStringLiteral("10"));
  SaveScreenshot(goods, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/goods_window_loopback.png"));
  EXPECT_TRUE(table.platform().messageBox.shown.empty());
}

}  // namespace
