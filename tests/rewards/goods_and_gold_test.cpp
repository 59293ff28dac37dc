#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>
#include <string>
#include <vector>

#include "app/program.h"
#include "chat/chat.h"
#include "platform/text/gbk_codec.h"
#include "rewards/default_stake.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "stake_scene.h"
#include "support/qt_printers.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using protocol::CommandCode;
using protocol::GoodsCommand;
using protocol::kCigarettes;
using protocol::kGoodsStake;
using rewards::OwnedGoods;

struct Goods : StakeScene {
  void Decode(const protocol::CommandFrame& frame) { c.commandRoutes().Dispatch(c, frame); }
  // The codes of the frames queued since the last call.
  std::vector<CommandCode> QueuedCodes() {
    std::vector<CommandCode> codes;
    for (const protocol::CommandFrame& frame : QueuedFrames()) codes.push_back(frame.commandCode());
    return codes;
  }
  rewards::RewardControls& r = c.rewards().controls();
  std::vector<OwnedGoods>& owned = c.rewards().state.goods.MyGoods;
};

// The list replaces what is owned, shows the goods button and the cigarettes, puts the stake box in
// line and asks for the prize state.
TEST(GoodsMessages, TheOwnGoodsListReplacesTheGoodsAndSyncsTheStake) {
  Goods s;
  s.Own(1);
  s.Decode(protocol::MakeOwnGoodsListFrame({{{3, 7}, {9, 2}}}));
  EXPECT_THAT(s.owned, ElementsAre(OwnedGoods{3, 7, 1}, OwnedGoods{9, 2, 0}));
  EXPECT_EQ(s.r.Lb_mysmoke.Caption.value(), QStringLiteral("7"));
  EXPECT_TRUE(s.r.Bank.Visible);
  EXPECT_EQ(s.Stake(), QStringLiteral("1"));
  EXPECT_THAT(s.QueuedCodes(), ElementsAre(CommandCode::GoodsOrMarquee, CommandCode::PrizeChip))
      << "the stake changed from empty, then the prize request";

  s.Decode(protocol::MakeOwnGoodsListFrame({}));
  EXPECT_THAT(s.owned, IsEmpty());
  EXPECT_EQ(s.r.Lb_mysmoke.Caption.value(), QStringLiteral("0"));
  EXPECT_THAT(s.QueuedCodes(), ElementsAre(CommandCode::PrizeChip)) << "a stake of 0 is not sent";
}

// A userinfo.ini that is a FIFO nobody writes is read as missing, never waited on: the goods list
// takes the default stake of 1 and the frames after it are handled.
TEST(GoodsMessages, AFifoForTheStakeFileNeverHoldsTheGoodsList) {
  Goods s;
  ASSERT_EQ(::mkfifo((s.c.programFolder + "/userinfo.ini").c_str(), 0600), 0);
  s.Own(3);
  testing::internal::CaptureStderr();
  s.Decode(protocol::MakeOwnGoodsListFrame({{{3, 7}}}));
  s.Decode(protocol::MakeGoodsChangeFrame({3, 5}));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.Stake(), QStringLiteral("1"));
  EXPECT_THAT(s.owned, ElementsAre(OwnedGoods{3, 5, 1}));
  EXPECT_THAT(log, testing::HasSubstr("userinfo.ini is taken for missing and left as it is: it is a FIFO"));
}

// A drop of the cigarettes below the stake resyncs the box and spares the next ready the sync.
TEST(GoodsMessages, AGoodsChangeEditsOneEntryAndFollowsTheCigarettes) {
  Goods s;
  s.owned = {{3, 10, 1}, {9, 2, 0}};
  s.TypeStake("8");
  s.Decode(protocol::MakeGoodsChangeFrame({3, 5}));
  EXPECT_THAT(s.owned, ElementsAre(OwnedGoods{3, 5, 1}, OwnedGoods{9, 2, 0}));
  EXPECT_EQ(s.Stake(), QStringLiteral("1")) << "the remembered stake";
  EXPECT_TRUE(s.c.rewards().state.stakeSyncDone);
  EXPECT_EQ(s.r.Lb_mysmoke.Caption.value(), QStringLiteral("5"));
  EXPECT_THAT(s.Orders(), ElementsAre(GoodsCommand{kGoodsStake, kCigarettes, 1}));

  s.Decode(protocol::MakeGoodsChangeFrame({9, 0}));
  s.Decode(protocol::MakeGoodsChangeFrame({12, 0}));
  EXPECT_THAT(s.owned, ElementsAre(OwnedGoods{3, 5, 1})) << "0 removes; 0 of goods not owned changes nothing";
  s.Decode(protocol::MakeGoodsChangeFrame({65535, 4}));
  EXPECT_THAT(s.owned, ElementsAre(OwnedGoods{3, 5, 1}, OwnedGoods{65535, 4, 0}));
  EXPECT_THAT(s.Orders(), IsEmpty());
}

// A new entry certificate is announced over the table, with the windows that would hide it closed.
TEST(GoodsMessages, ANewEntryCertificateShowsItsNotice) {
  Goods s;
  s.c.table().Score().Get().Visible = true;
  s.Decode(protocol::MakeGoodsChangeFrame({4, 0}));
  EXPECT_FALSE(s.r.pic_qmzo_back.Visible);
  s.Decode(protocol::MakeGoodsChangeFrame({4, 1}));
  EXPECT_TRUE(s.r.pic_qmzo_back.Visible);
  EXPECT_FALSE(s.c.table().Score().Get().Visible);
  EXPECT_FALSE(s.c.chat().frmBiaoqing().Loaded()) << "hiding loads nothing";
}

// Gold moves by the signed amount, never below 0, and the notice names the amount in place of %d.
TEST(GoodsMessages, GoldChangesMoveTheSeatsGold) {
  Goods s;
  if (!s.c.table().seats().Cash.Exists(2)) s.c.table().seats().Cash.Load(2);
  s.c.table().state.Detail[0].gold = 1000;
  s.c.table().state.Detail[2] = {.gold = 40, .uid = "p8"};
  s.Decode(protocol::MakeGoldChangeFrame(CommandCode::OwnGoldChange,
                                         {.amount = -500, .noticeGbk = platform::text::EncodeGbk("您输了%D金币，剩%d")}));
  EXPECT_EQ(s.c.table().state.Detail[0].gold, 500);
  EXPECT_EQ(s.c.table().seats().Cash[0].Caption.value(), QStringLiteral("500金币"));
  EXPECT_EQ(s.LatestNotice(), QStringLiteral("您输了-500金币，剩-500"));

  s.Decode(protocol::MakeGoldChangeFrame(CommandCode::OtherGoldChange, {.amount = -100, .userIdGbk = "p8"}));
  EXPECT_EQ(s.c.table().state.Detail[2].gold, 0);
  EXPECT_EQ(s.c.table().seats().Cash[2].Caption.value(), QStringLiteral("0金币"));
  s.Decode(protocol::MakeGoldChangeFrame(CommandCode::OtherGoldChange, {.amount = 100, .userIdGbk = "p9"}));
  EXPECT_EQ(s.c.table().state.Detail[2].gold, 0) << "no such seat";

  s.Decode(protocol::MakeGoldChangeFrame(CommandCode::OwnGoldChange, {.amount = 1.8e19}));
  EXPECT_EQ(s.c.table().state.Detail[0].gold, 9223372036854774784) << "held to its field";
  EXPECT_EQ(s.c.table().seats().Cash[0].Caption.value(), QStringLiteral("9223372036854774784金币"));
}

TEST(GoodsMessages, TheWealthTooltipNeedsAWealthMultiple) {
  Goods s;
  table::PlayControls& play = s.c.table().play();
  play.lbwealth.Caption = QStringLiteral("3");
  play.lbwealth.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(play.Imgwealth.ToolTipText.value(), QString());
  s.c.table().state.isWealthMutiple = 3;
  play.Imgwealth.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(play.Imgwealth.ToolTipText.value(), QStringLiteral("财富加倍 ×3"));
  EXPECT_EQ(play.lbwealth.ToolTipText.value(), QStringLiteral("财富加倍 ×3"));
}

// Frames of any content, the counts running past the frame too, change only what they name.
TEST(GoodsMessages, DamagedFramesChangeNothingElse) {
  for (const CommandCode code : {CommandCode::OwnGoodsList, CommandCode::GoodsChange, CommandCode::OwnGoldChange,
                                 CommandCode::OtherGoldChange}) {
    for (const std::uint8_t fill : {0x00, 0x7F, 0xFF}) {
      SCOPED_TRACE(static_cast<int>(code) * 1000 + fill);
      Goods s;
      protocol::CommandFrame frame;
      for (std::size_t i = 4; i < protocol::kFrameSize; ++i) frame.setU8(i, fill);
      frame.setCommandCode(code);
      s.Decode(frame);
      EXPECT_LE(s.owned.size(), protocol::kMaxOwnedGoodsEntries);
      EXPECT_GE(s.c.table().state.Detail[0].gold, 0);
      EXPECT_FALSE(s.r.Pic_buy.Visible && code != CommandCode::OwnGoodsList);
    }
  }
}

}  // namespace
