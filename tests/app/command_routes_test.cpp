/*
 * Sends server frames through DispatchServerMessage and checks who gets them: the props plug-in,
 * seen through its mocked Rec_MSG, or a handler of the client's own. The command code in byte 3
 * makes the choice, and the route table is also asked directly which handler it holds for a code.
 * The last test follows the session number from a hand start frame into the client's data and back
 * into a new frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/program.h"
#include "app/command_routes.h"
#include "match/match_messages.h"
#include "props/props.h"
#include "protocol/goods_messages.h"
#include "rewards/goods_and_gold.h"
#include "rewards/prize_messages.h"
#include "rewards/prize_ranking_popup.h"
#include "session/dispatcher.h"
#include "support/session_fixture.h"
#include "support/mock_props_plugin.h"

namespace session {
namespace {

using ::testing::_;

class CommandRouting : public SessionTest {
 protected:
  MockPropsPlugin& LoadPlugin() { return LoadMockPropsPlugin(c); }
};

TEST_F(CommandRouting, RoutesByByte3Alone) {
  MockPropsPlugin& plugin = LoadPlugin();
  EXPECT_CALL(plugin, Rec_MSG(_)).Times(0);
  // Code 72 belongs to the tournaments, so the plug-in must stay silent. If byte 2 took part in
  // the choice, the frame would count as unhandled, fall to the plug-in and break the Times(0)
  // above.
  protocol::CommandFrame frame = Frame(72);
  frame.setU8(2, 2);  // 0x248 as a 16-bit command would be no tournament code
  DispatchServerMessage(c.session, frame);
}

TEST_F(CommandRouting, GivesThePlugInItsCodesAndEveryUnhandledOne) {
  MockPropsPlugin& plugin = LoadPlugin();
  std::vector<int> seen;
  EXPECT_CALL(plugin, Rec_MSG).WillRepeatedly([&](const protocol::CommandFrame& f) {
    seen.push_back(f.u8(3));
  });
  for (int code : {0, 2, 7, 24, 28, 44, 45, 46, 47, 48, 70, 72, 85, 99, 100, 255}) {
    DispatchServerMessage(c.session, Frame(static_cast<std::uint8_t>(code)));
  }
  // The codes 47, 72, 85 and 99 are missing because the client handles them itself; 100 is the
  // first code past the tournament range and goes to the plug-in again.
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 7, 24, 28, 44, 45, 46, 48, 70, 100, 255}));
  // The mocked Rec_MSG only records codes, so the flag is raised on the client's side of the call.
  // The test with the unloaded plug-in shows that loading the mock does not raise it.
  EXPECT_TRUE(c.props().state.Prop_HasRecvPropScore);
}

// The goods, gold and prize codes and the configuration announce lie inside the tournament range and
// must not reach the tournaments' decoder.
TEST_F(CommandRouting, GivesEachCodeOfTheTournamentRangeToItsOwner) {
  using app::DecodeThenHandle;
  using Handler = app::CommandRoutes::Handler;
  struct Case {
    int code;
    Handler handler;
    const char* owner;
  };
  const Handler match = match::MatchMsgDecode;
  const Case kCases[] = {
      {72, match, "match"}, {73, match, "match"}, {74, match, "match"}, {75, match, "match"},
      {76, match, "match"}, {77, match, "match"}, {78, match, "match"}, {79, match, "match"},
      {80, app::AnnounceMatchConfig, "match, with the catalogue"},
      {81, match, "match"}, {82, match, "match"}, {83, match, "match"}, {84, match, "match"},
      {85, DecodeThenHandle<protocol::ReadOwnGoodsList, rewards::HandleOwnGoodsList>, "rewards: own goods"},
      {86, DecodeThenHandle<protocol::ReadGoodsChange, rewards::HandleGoodsChange>, "rewards: goods change"},
      {87, match, "match"}, {88, match, "match"}, {89, match, "match"}, {90, match, "match"},
      {91, DecodeThenHandle<protocol::ReadGoldChange, rewards::HandleOwnGoldChange>, "rewards: own gold"},
      {92, DecodeThenHandle<protocol::ReadGoldChange, rewards::HandleOtherGoldChange>, "rewards: other gold"},
      {93, match, "match: marquee"},
      {94, rewards::ParsePrizeRanking, "rewards: prize ranking"},
      {95, rewards::ReceivePrizeChip, "rewards: prize chip"},
      {96, match, "match"}, {97, match, "match"}, {98, match, "match"}, {99, match, "match"},
  };
  // Handlers are only looked up and compared, not run, so no frame is needed. Each
  // DecodeThenHandle pair is a function of its own, which tells 91 from 92 although both read with
  // ReadGoldChange.
  for (const Case& k : kCases) {
    EXPECT_EQ(c.commandRoutes().HandlerOf(static_cast<protocol::CommandCode>(k.code)), k.handler)
        << k.code << " belongs to " << k.owner;
  }
}

TEST_F(CommandRouting, NothingReachesAPlugInThatIsNotLoaded) {
  MockPropsPlugin& plugin = LoadPlugin();
  EXPECT_CALL(plugin, Rec_MSG(_)).Times(0);
  // The mock stays in place so that a stray call would be noticed; Prop_State alone marks the
  // plug-in as not loaded, and both 0 and -1 must count as that.
  for (int state : {0, -1}) {
    c.props().state.Prop_State = state;
    for (int code : {2, 44, 45, 46}) DispatchServerMessage(c.session, Frame(static_cast<std::uint8_t>(code)));
  }
  EXPECT_FALSE(c.props().state.Prop_HasRecvPropScore);
}

TEST_F(CommandRouting, HandStartKeepsTheSessionNumberByteForByte) {
  c.data.hallTitle = "hall";
  p.hallLink.AddWindow("hall");
  struct Case {
    std::array<std::uint8_t, 4> bytes;
    std::uint32_t want;
  };
  // Byte 268 is the lowest: 80 03 01 00 gives 0x00010380, and a lone 1 in the last byte gives 1 <<
  // 24 = 16777216. The bytes 0x80 and 0xFF would expose a read that extends the sign.
  const Case kCases[] = {{{1, 0, 0, 0}, 1u},
                         {{0, 0, 0, 1}, 16777216u},
                         {{0x80, 0x03, 0x01, 0x00}, 0x00010380u},
                         {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFFu}};
  for (const Case& k : kCases) {
    protocol::CommandFrame frame = Frame(1);
    frame.setBytes(268, k.bytes);
    DispatchServerMessage(c.session, frame);
    EXPECT_EQ(c.data.SessionNumber, k.want);
    protocol::CommandFrame back;
    back.setResumeNumber(c.data.SessionNumber);
    EXPECT_EQ(back.u32le(268), frame.u32le(268));
    EXPECT_TRUE(std::ranges::equal(back.bytes(268, 4), k.bytes));
  }
}

}  // namespace
}  // namespace session
