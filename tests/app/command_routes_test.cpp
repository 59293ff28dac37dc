#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "props/props.h"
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
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 7, 24, 28, 44, 45, 46, 48, 70, 100, 255}));
  EXPECT_TRUE(c.props().state.Prop_HasRecvPropScore);
}

TEST_F(CommandRouting, NothingReachesAPlugInThatIsNotLoaded) {
  MockPropsPlugin& plugin = LoadPlugin();
  EXPECT_CALL(plugin, Rec_MSG(_)).Times(0);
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
