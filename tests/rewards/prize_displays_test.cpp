/*
 * Plays server frames into a running table and reads back what the prize displays show. Most tests
 * follow one path: a frame is built, PrizeScene::Receive pushes it through the socket and lets the
 * scene tick, and the labels, sprites, popup picture or reward state are then compared. The
 * ranking tests also look at the way back, the requests that opening the popup sends to the
 * server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "rewards/reward_controls.h"
#include "rewards/stake_panel.h"
#include "protocol/goods_messages.h"
#include "rewards/jade_display.h"
#include "rewards/prize_displays.h"
#include "rewards/prize_ranking_popup.h"
#include "rewards/ready_chain.h"
#include "rewards/rewards.h"
#include "shown_sprites.h"
#include "support/scene.h"
#include "support/screenshot.h"

namespace rewards {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Type 1 carries the pool as plain decimal text, type 7 a draw result of four fields parted by
// semicolons, with the amount second.
constexpr std::uint16_t kPool = 1;
constexpr std::uint16_t kDrawResult = 7;

// A running table whose prize displays are laid out as start-up leaves them; frames come from the
// server through the socket.
struct PrizeScene : Scene {
  explicit PrizeScene(float scale = 1.0f) : Scene(scale) {
    SitAtRunningTable();
    rewards::InitStakeAndPrizePanels(c);
    InitJadeTask(c);
  }
  PrizeDisplays& displays() { return Displays(c); }
  // The ticks after the push let the program take the frame in, so a check right after this call
  // sees its effect.
  void Receive(const protocol::CommandFrame& frame) {
    Push(frame);
    Tick(2);
  }
  // The pool labels shown, left to right.
  std::vector<std::string> PoolShown() {
    // Hidden labels are left out, so the list gives the digits but not where they stand; a test
    // that cares about the place has to look at a label by index.
    std::vector<std::string> shown;
    const forms::ControlArray<forms::Label>& digits = c.rewards().controls().Lb_prize;
    for (int i = 0; i <= digits.UBound(); ++i) {
      if (digits[i].Visible) shown.push_back(digits[i].Caption.value().toStdString());
    }
    return shown;
  }
  std::vector<int> DrawDigitsShown() { return ShownFrames(displays().APNG_prizenum); }
  // Sends keys 50, 40 and 30 in one message. The flag says whether the server holds further
  // records, which decides if a later opening asks again.
  void FillRanking(bool more) {
    protocol::PrizeRankingMessage message{.more = more};
    for (const std::int32_t key : {50, 40, 30}) {
      message.records.push_back({.key = key, .awardGbk = "\xd2\xbb\xb5\xc8\xbd\xb1", .time = 0,
                                 .nicknameGbk = "player" + std::to_string(key), .cigarettes = 5,
                                 .gold = key * 100, .kind = 1});
    }
    Receive(protocol::MakePrizeRankingFrame(message));
  }
  // A call returns only the requests sent since the call before it, so a test can check one
  // opening at a time. Frames with other commands are passed over.
  std::vector<std::uint32_t> RankingRequests() {
    std::vector<std::uint32_t> keys;
    for (const protocol::CommandFrame& frame : SentOnceWritten()) {
      if (frame.commandCode() == protocol::CommandCode::PrizeRanking) keys.push_back(protocol::ReadRequestedPrizeRankKey(frame));
    }
    return keys;
  }
};

TEST(PrizePool, APoolStandsRightAlignedAndAChangedOneRollsToIt) {
  PrizeScene s;
  s.Receive(protocol::MakePrizeChipFrame(kPool, "5230"));
  EXPECT_THAT(s.PoolShown(), ElementsAre("5", "2", "3", "0"));
  // With twelve labels, four digits take indexes 8 to 11, so a visible label 8 proves the right
  // alignment.
  EXPECT_TRUE(s.c.rewards().controls().Lb_prize[8].Visible);

  s.Receive(protocol::MakePrizeChipFrame(kPool, "7100"));
  EXPECT_TRUE(s.c.rewards().state.pool.prizePoolAnimOn);
  // Long enough for the whole roll to run out.
  s.Tick(200);
  EXPECT_FALSE(s.c.rewards().state.pool.prizePoolAnimOn);
  EXPECT_THAT(s.PoolShown(), ElementsAre("7", "1", "0", "0"));
}

TEST(PrizePool, AnAmountTooLongForItsDigitsShowsTheirLargestValue) {
  PrizeScene s;
  s.Receive(protocol::MakePrizeChipFrame(kPool, "1234567890123"));
  EXPECT_THAT(s.PoolShown(), ElementsAre("9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"));

  s.Receive(protocol::MakePrizeChipFrame(kDrawResult, "1;123456789012;0;0"));
  CloseResultAnimations(s.c);
  // The draw display has eleven digits, one fewer than the pool, so a twelve-digit amount already
  // becomes all nines.
  EXPECT_EQ(s.DrawDigitsShown(), std::vector<int>(11, 9));
}

TEST(PrizeMessages, MalformedFramesChangeAndShowNothing) {
  const auto chip = [](std::uint16_t type, std::string_view text) { return protocol::MakePrizeChipFrame(type, text); };
  // The three ranking frames start out empty and are spoilt byte by byte, because the message
  // builder is given no way to express such faults. Byte 18 is the record count and the first key
  // starts at byte 19.
  protocol::CommandFrame otherKind = protocol::MakePrizeRankingFrame({});
  otherKind.setU8(16, 3);
  otherKind.setU8(18, 1);
  otherKind.setU32le(19, 70);
  protocol::CommandFrame pastTheFrame = protocol::MakePrizeRankingFrame({});
  pastTheFrame.setU8(18, 255);
  protocol::CommandFrame keyBeyondItsField = protocol::MakePrizeRankingFrame({});
  keyBeyondItsField.setU8(18, 1);
  // One more than 2147483647, the largest value a signed 32-bit key can have.
  keyBeyondItsField.setU32le(19, 0x80000000u);
  const protocol::CommandFrame frames[] = {
      chip(kPool, "12a"),
      chip(kPool, ""),
      chip(kDrawResult, "1;5000;0"),
      chip(kDrawResult, "1;abc;0;2"),
      chip(kDrawResult, "1;5000;0;x"),
      chip(6, "XXabcXXhello"),
      chip(0xFFFF, "hello"),
      otherKind,
      pastTheFrame,
      keyBeyondItsField,
  };
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    // A new scene for each frame, so an effect of one cannot hide or be blamed on another.
    PrizeScene s;
    s.Receive(frames[i]);
    const RewardFlags& r = s.c.rewards().state;
    EXPECT_THAT(s.PoolShown(), IsEmpty());
    EXPECT_FALSE(r.prizeResultPending || r.jadeFinishShown || r.pool.prizePoolAnimOn);
    EXPECT_FALSE(s.displays().APNG_Jadefinish.Visible);
    // Key 0 marks a row that was never filled.
    EXPECT_EQ(r.ranking.PrizeRankRows[0].key, 0);
    EXPECT_FALSE(r.prizeRankMore);
    EXPECT_THAT(s.Sysmsg(0), IsEmpty());
  }
}

TEST(PrizeRanking, ThePopupAsksForRecordsOnlyWhenItMayLackSome) {
  PrizeScene s;
  forms::PictureBox& popup = s.c.rewards().controls().Pic_prizesort;
  bt_prizesort_Click(s.c);
  EXPECT_TRUE(popup.Visible);
  EXPECT_THAT(s.RankingRequests(), ElementsAre(0u)) << "the first opening, though no row is filled";
  // Taken before the records arrive, as the picture to differ from.
  const QImage empty = popup.Picture.value().toImage();
  s.FillRanking(false);
  EXPECT_NE(popup.Picture.value().toImage(), empty) << "the open popup is drawn again";

  bt_prizesort_Click(s.c);
  EXPECT_FALSE(popup.Visible);
  // The button toggles: the click before closed the popup and this one opens it again.
  bt_prizesort_Click(s.c);
  EXPECT_THAT(s.RankingRequests(), IsEmpty()) << "row 1 filled, no more on the server";

  s.FillRanking(true);
  // 27 is the Escape key, the other way to close the popup.
  Pic_prizesort_KeyDown(s.c, 27);
  EXPECT_FALSE(popup.Visible);
  bt_prizesort_Click(s.c);
  EXPECT_THAT(s.RankingRequests(), ElementsAre(50u)) << "from row 1's key";

  // The reset hides the popup and also forgets that it was opened before. The next request
  // therefore starts from 0, although the one just before it went out with key 50.
  rewards::InitStakeAndPrizePanels(s.c);
  EXPECT_FALSE(popup.Visible);
  bt_prizesort_Click(s.c);
  EXPECT_THAT(s.RankingRequests(), ElementsAre(0u)) << "the first opening after the reset";
}

// The goods column names what the catalogue knows: a record's goods show only once their id has an
// entry.
TEST(PrizeRanking, TheGoodsColumnShowsTheCataloguesGoods) {
  // Tells whether anything is drawn in the goods cell by looking for a pixel unlike the cell's
  // corner. This needs a corner free of text, which the centred column gives.
  const auto goodsColumnInked = [](bool catalogued) {
    PrizeScene s;
    if (catalogued) s.c.rewards().state.goods.Goods = {{.id = 3, .na = "香烟", .un = "支"}};
    protocol::PrizeRankingMessage message;
    message.records.push_back({.key = 50, .nicknameGbk = "p", .gold = 100, .items = {{3, 5}}, .kind = 1});
    s.Receive(protocol::MakePrizeRankingFrame(message));
    bt_prizesort_Click(s.c);
    const QImage popup = s.c.rewards().controls().Pic_prizesort.Picture.value().toImage();
    // Row 1 of the goods column, centred at 555 between the gold and cigarette columns, below the
    // headings.
    const QImage cell = popup.copy(QRect(490, 96, 130, 20));
    const QRgb background = cell.pixel(0, 0);
    for (int y = 0; y < cell.height(); ++y) {
      for (int x = 0; x < cell.width(); ++x) {
        if (cell.pixel(x, y) != background) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(goodsColumnInked(false)) << "an id the catalogue lacks adds nothing";
  EXPECT_TRUE(goodsColumnInked(true));
}

// Every column heading stands whole inside the popup, on a small screen's narrower popup too: the
// inked runs of the heading band, between the frame's sides, are the six headings, clear of the frame.
TEST(PrizeRanking, EveryColumnHeadingStandsInsideThePopupAtEitherScale) {
  for (const float scale : {1.0f, 0.78125f}) {
    PrizeScene s(scale);
    bt_prizesort_Click(s.c);
    const QImage popup = s.c.rewards().controls().Pic_prizesort.Picture.value().toImage();
    // Sampled above the heading band, which starts at y 68, so that no letter can be taken for the
    // background.
    const QRgb background = popup.pixel(10, 60);
    std::vector<std::pair<int, int>> runs;  // inked columns, runs closer than 8 pixels joined
    // Four columns on either side are left out, or the popup's frame would count as ink.
    for (int x = 4; x < popup.width() - 4; ++x) {
      bool inked = false;
      for (int y = 68; y < 95 && !inked; ++y) inked = popup.pixel(x, y) != background;
      if (!inked) continue;
      // Joins the strokes and characters of one heading. After a run ending at column 93, ink at
      // 100 extends it, while ink at 101 starts a new one.
      if (!runs.empty() && x - runs.back().second < 8) {
        runs.back().second = x;
      } else {
        runs.emplace_back(x, x);
      }
    }
    // Two headings run together would give fewer than six runs, and a heading with a wide gap
    // more.
    ASSERT_EQ(runs.size(), 6u) << scale;
    EXPECT_LT(runs.back().second, popup.width() - 8) << scale;
  }
}

// The prize panels, saved into the build folder for people to look at.
TEST(PrizeScreenshots, PoolDrawAndRanking) {
  // Nothing is compared here; the test only brings the displays into a state worth looking at and
  // saves it at both scales.
  for (const float scale : {1.0f, 0.78125f}) {
    PrizeScene s(scale);
    s.Receive(protocol::MakePrizeChipFrame(kPool, "5230"));
    s.Receive(protocol::MakePrizeChipFrame(kDrawResult, "1;12000;0;0"));
    CloseResultAnimations(s.c);
    SaveTableScreenshot(s.c.mainForm(), scale, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR), "prize_pool_and_draw");

    s.FillRanking(false);
    bt_prizesort_Click(s.c);
    SaveTableScreenshot(s.c.mainForm(), scale, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR), "prize_ranking");
  }
}

}  // namespace
}  // namespace rewards
